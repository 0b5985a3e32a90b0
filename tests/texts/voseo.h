// Spain's Spanish speaks to the pupil as "tú"; the River Plate's as "vos". The two columns of a table are otherwise
// the same text, so a test can hold one to the other row by row.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "engine/core/strings.h"

namespace vorby {

/// The "vos" forms that the River Plate rows use: its pronoun, present tense and imperatives, with and without a
/// pronoun joined to them.
inline bool SpeaksVoseo(const std::string& text) {
  static const std::set<std::string> kForms = {
      "abrila",        "abrí",       "aceptás",     "acertale",     "acertás",    "acordate",   "acá",
      "agarrá",        "agregalos",  "agregá",      "alejala",      "alejate",    "alejá",      "andá",
      "anotá",         "apilá",      "aplastá",     "aprendé",      "apretá",     "apuntá",     "apurate",
      "armá",          "arrastrala", "arrastralas", "arrastralo",   "arrastrá",   "arreglá",    "asegurate",
      "atrapala",      "atrapá",     "atravesá",    "aumentá",      "ayudalo",    "ayudá",      "ayudás",
      "bajá",          "borrás",     "buscá",       "buscás",       "calculá",    "cambiá",     "caminá",
      "caminás",       "cargá",      "cavás",       "caés",         "chocás",     "clasificá",  "cliqueá",
      "cociná",        "colocá",     "combiná",     "comparala",    "compartí",   "compará",    "completá",
      "comprobalo",    "comprobá",   "comprá",      "comprás",      "comé",       "comés",      "conectá",
      "conocé",        "conocés",    "construí",    "construís",    "contestala", "contestá",   "controlá",
      "contá",         "convertí",   "corré",       "cortá",        "creá",       "creés",      "decí",
      "decís",         "defendé",    "dejá",        "derretí",      "derribalo",  "derribá",    "desactivá",
      "descongelalos", "describí",   "descubrí",    "desenterrala", "desenterrá", "deshacé",    "deslizalo",
      "deslizá",       "destruí",    "dibujá",      "disparala",    "dispará",    "disparás",   "dividila",
      "dividí",        "dividís",    "elegí",       "elegís",       "emparejá",   "empezá",     "encendé",
      "encerrá",       "encontrá",   "entregá",     "entrá",        "enviá",      "escondete",  "escribila",
      "escribilo",     "escribí",    "escribís",    "escuchá",      "esperá",     "esquivalas", "esquivá",
      "esquivás",      "estimá",     "evitá",       "explorá",      "fijate",     "frená",      "frenás",
      "ganá",          "ganás",      "gastá",       "girá",         "girás",      "golpeá",     "guiala",
      "guialo",        "guiá",       "hacé",        "identificá",   "igualá",     "ingresá",    "instalá",
      "intentalo",     "intentá",    "intercambiá", "invertí",      "jugá",       "jugás",      "juntalas",
      "juntá",         "juntás",     "lanzá",       "leelo",        "levantala",  "levantá",    "leé",
      "llegá",         "llevalo",    "llevá",       "manejá",       "mantené",    "mantenés",   "marcá",
      "mejorá",        "metelo",     "meté",        "metés",        "miralas",    "miralos",    "mirá",
      "mostralo",      "movela",     "movelo",      "mové",         "movés",      "multiplicá", "nadá",
      "navegá",        "necesitás",  "nombrá",      "nombrás",      "ordenalos",  "ordená",     "oís",
      "pagá",          "parate",     "partí",       "pasá",         "pasás",      "pedí",       "pensá",
      "pensás",        "perdés",     "perforá",     "pilotá",       "pintá",      "podés",      "ponelo",
      "ponelos",       "poné",       "preguntate",  "prendé",       "presioná",   "probá",      "protegé",
      "querés",        "recargá",    "recordá",     "recorré",      "recuperá",   "redondeá",   "redondeás",
      "reflejá",       "repartí",    "repetí",      "resolvela",    "resolvé",    "respondela", "respondele",
      "respondé",      "respondés",  "restá",       "revisalos",    "revisá",     "rompelo",    "rompé",
      "sabés",         "sacalos",    "sacá",        "saltá",        "saltás",     "salvá",      "salí",
      "seguí",         "sellalos",   "sellá",       "separalo",     "separá",     "servilo",    "simplificá",
      "soltala",       "soltalas",   "soltalo",     "soltá",        "sos",        "subí",       "sumalos",
      "sumá",          "superá",     "tené",        "tenés",        "terminá",    "tirala",     "tiralo",
      "tirá",          "tocala",     "tocalo",      "tocá",         "tocás",      "tomá",       "trasladá",
      "tratá",         "ubicá",      "unilas",      "uní",          "unís",       "usala",      "usalo",
      "usalos",        "usá",        "usás",        "valorá",       "viajá",      "visitá",     "volvé",
      "volvés",        "vos"};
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

/// The words of a text that speak to the pupil as "tú", which the River Plate never does: its pronoun, the present
/// tense ("puedes", "tienes"), the imperatives with their own "tú" form ("haz", "pon", "mantén"), an imperative with a
/// pronoun joined to it that keeps the stress mark ("tócalo", "ayúdame", "escóndete", where the River Plate writes
/// "tocalo"), and "ti" after a preposition. Imperatives that are also the third person ("toca", "arrastra", "elige")
/// count only where they begin a sentence, which "Vorby toca", "la que toca" and "se ve" do not.
inline std::vector<std::string> TuForms(const std::string& written) {
  static const std::set<std::string> kAnywhere = {
      "tú",         "contigo",  "puedes",    "tienes",  "quieres",  "eres",      "sabes",    "necesitas",
      "conoces",    "aciertas", "juegas",    "pierdes", "haces",    "pones",     "dices",    "vienes",
      "sales",      "tocas",    "escribes",  "lees",    "usas",     "miras",     "escuchas", "buscas",
      "encuentras", "caminas",  "redondeas", "divides", "detienes", "mantienes", "piensas",  "oyes",
      "haz",        "hazlo",    "hazla",     "pon",     "ponlo",    "ponla",     "ponlos",   "ponlas",
      "ponle",      "ponte",    "mantén",    "detén",   "deshaz",   "deshazte"};
  static const std::set<std::string> kFirstInASentence = {
      "toca",       "pulsa",     "arrastra", "elige",     "escoge",    "escribe", "lee",      "usa",      "mira",
      "escucha",    "suelta",    "recoge",   "coge",      "encuentra", "calcula", "responde", "contesta", "intenta",
      "piensa",     "recuerda",  "mueve",    "juega",     "salta",     "busca",   "compara",  "une",      "conecta",
      "gira",       "guía",      "atrapa",   "ordena",    "redondea",  "estima",  "anota",    "visita",   "comparte",
      "revisa",     "comprueba", "descubre", "lanza",     "defiende",  "apunta",  "arregla",  "ve",       "ten",
      "sal",        "ven",       "di",       "construye", "sube",      "compra",  "iguala",   "pide",     "perfora",
      "multiplica", "divide",    "resuelve", "separa",    "empuja",    "aplasta", "cruza",    "aumenta"};
  static const std::set<std::string> kPrepositions = {"para",  "a",     "de",    "por",  "sin",    "con",  "en",
                                                      "sobre", "entre", "hacia", "ante", "contra", "según"};
  // A stress mark two syllables or more from the end, on the "a" or "e" that ends the imperative before its pronoun.
  static const std::regex kJoined(
      "(á|é|í|ó|ú)([bcdfghjklmnpqrstvwxyz]|ñ)*[ae]"
      "(lo|la|los|las|le|me|te|nos|se|selo|sela|selos|selas|telo|tela|telos|telas|melo|mela)$");
  // The River Plate's own mark on an imperative with two pronouns ("aprendételas", "decímelo"), and an infinitive's
  // ("sacársela").
  static const std::regex kVosOrInfinitive("((á|é|í)[tsm]e(lo|la|los|las|le)|(á|é|í)r(se|te|me|nos)(lo|la|los|las))$");
  static const std::regex kTag("<[^<>]*>");
  const std::string text = std::regex_replace(Replace(Lower(written), "\\n", "\n"), kTag, " ");
  std::vector<std::string> found;
  std::string word, previous;
  bool first = true;
  const auto endWord = [&] {
    if (word.empty()) return;
    const bool joined = std::regex_search(word, kJoined) && !std::regex_search(word, kVosOrInfinitive);
    if (kAnywhere.contains(word) || joined || (word == "ti" && kPrepositions.contains(previous)) ||
        (first && kFirstInASentence.contains(word))) {
      found.push_back(word);
    }
    previous = word;
    word.clear();
    first = false;
  };
  for (const std::string& character : Characters(text)) {
    const bool letter = character.size() == 1 ? std::isalpha(static_cast<unsigned char>(character[0])) != 0
                                              : character.size() == 2 && character[0] == '\xC3';
    if (letter) {
      word += character;
      continue;
    }
    endWord();
    if (character == "." || character == "!" || character == "?" || character == ":" || character == ";" ||
        character == "\n" || character == "¡" || character == "¿") {
      first = true;
    }
  }
  endWord();
  return found;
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
