// Spain's Spanish speaks to the pupil as "tú"; the River Plate's as "vos". The two columns of a table are otherwise
// the same text, so a test can hold one to the other row by row.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "engine/core/strings.h"

namespace vorby {

/// The "vos" forms that the River Plate rows use: its pronoun, present tense and imperatives, with and without a
/// pronoun joined to them.
inline bool SpeaksVoseo(const std::string& text) {
  static const std::set<std::string> kForms = {
      "abrila",       "abrí",        "aceptás",    "acertale",   "acertás",       "acordate",  "acá",
      "agarrá",       "agregalos",   "agregá",     "alejala",    "alejate",       "alejá",     "andá",
      "apilá",        "aplastá",     "aprendé",    "apretá",     "apuntá",        "armá",      "arrastrala",
      "arrastralas",  "arrastralo",  "arrastrá",   "arreglá",    "atrapala",      "atrapá",    "atravesá",
      "ayudalo",      "ayudá",       "ayudás",     "bajá",       "borrás",        "buscá",     "buscás",
      "calculá",      "cambiá",      "caminá",     "cavás",      "caés",          "chocás",    "clasificá",
      "cliqueá",      "cociná",      "colocá",     "combiná",    "comparala",     "compará",   "completá",
      "comprobá",     "comprá",      "comprás",    "comé",       "comés",         "conocé",    "conocés",
      "construí",     "construís",   "contestala", "contestá",   "controlá",      "contá",     "convertí",
      "corré",        "cortá",       "creá",       "creés",      "decí",          "decís",     "dejá",
      "derretí",      "derribalo",   "derribá",    "desactivá",  "descongelalos", "describí",  "descubrí",
      "desenterrala", "desenterrá",  "deshacé",    "deslizalo",  "deslizá",       "destruí",   "dibujá",
      "dispará",      "disparála",   "disparás",   "dividila",   "dividí",        "elegí",     "elegís",
      "empezá",       "encendé",     "encerrá",    "encontrá",   "entregá",       "entrá",     "enviá",
      "escribila",    "escribilo",   "escribí",    "escribís",   "escuchá",       "esperá",    "esquivalas",
      "esquivá",      "esquivás",    "estimá",     "evitá",      "explorá",       "fijate",    "frená",
      "ganá",         "ganás",       "gastá",      "girá",       "girás",         "golpeá",    "guiala",
      "guialo",       "guiá",        "hacé",       "identificá", "ingresá",       "instalá",   "intentalo",
      "intentá",      "intercambiá", "invertí",    "jugá",       "juntalas",      "juntá",     "juntás",
      "lanzá",        "levantá",     "leé",        "llegá",      "llevalo",       "llevá",     "manejá",
      "mantené",      "mantenés",    "marcá",      "metelo",     "metés",         "miralos",   "mirá",
      "mirálas",      "mostralo",    "movela",     "movelo",     "mové",          "movés",     "multiplicá",
      "nadá",         "navegá",      "necesitás",  "nombrá",     "nombrás",       "ordená",    "oís",
      "pagá",         "parate",      "partí",      "pasá",       "pasás",         "pensá",     "pensás",
      "perdés",       "pilotá",      "pintá",      "podés",      "ponelo",        "poné",      "prendé",
      "presioná",     "probá",       "protegé",    "querés",     "recargá",       "recordá",   "recorré",
      "recuperá",     "redondeá",    "reflejá",    "repartí",    "repetí",        "resolvela", "resolvé",
      "respondela",   "respondé",    "respondés",  "restá",      "revisalos",     "rompé",     "sabés",
      "sacá",         "saltá",       "saltás",     "salvá",      "salí",          "seguí",     "sellalos",
      "sellá",        "separalo",    "separá",     "servilo",    "simplificá",    "soltala",   "soltalo",
      "soltá",        "sos",         "subí",       "sumalos",    "sumá",          "superá",    "tené",
      "tenés",        "terminá",     "tirala",     "tiralo",     "tirá",          "tocala",    "tocalo",
      "tocá",         "tocás",       "tomá",       "trasladá",   "tratá",         "ubicá",     "uní",
      "unilas",       "unís",        "usala",      "usalo",      "usalos",        "usá",       "usás",
      "valorá",       "viajá",       "visitá",     "volvé",      "volvés",        "vos"};
  // Words in small letters: any character but a letter of the Latin alphabet parts them.
  std::string lower;
  for (const std::string& character : Characters(Lower(text))) {
    const bool letter = character.size() == 1 ? std::isalpha(static_cast<unsigned char>(character[0])) != 0
                                              : character.size() == 2 && character[0] == '\xC3';
    lower += letter ? character : " ";
  }
  for (const std::string& word : Split(lower, " "))
    if (kForms.count(word)) return true;
  return false;
}

/// Spain's rows are the River Plate's, but where the River Plate says "vos": there Spain's row is its own, in "tú".
/// Rows that Spain words its own way anyway are named in `own`.
inline void ExpectSpainsRowsAreTheRiverPlatesInTu(const std::vector<std::string>& spain,
                                                  const std::vector<std::string>& riverPlate,
                                                  const std::set<size_t>& own = {}) {
  ASSERT_EQ(spain.size(), riverPlate.size());
  for (size_t row = 0; row < spain.size(); ++row) {
    EXPECT_FALSE(SpeaksVoseo(spain[row])) << row << ": " << spain[row];
    if (SpeaksVoseo(riverPlate[row]) || own.count(row)) {
      EXPECT_NE(spain[row], riverPlate[row]) << row;
    } else {
      EXPECT_EQ(spain[row], riverPlate[row]) << row;
    }
  }
}

}  // namespace vorby
