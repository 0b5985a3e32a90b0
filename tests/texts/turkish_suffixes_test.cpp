#include "texts/turkish_suffixes.h"

#include <gtest/gtest.h>

namespace vorby {
namespace {

TEST(TurkishSuffixes, ANumberInFiguresIsHeardAsItIsSaid) {
  constexpr std::pair<const char*, const char*> kSaid[] = {
      {"13:00", "on üç"},
      {"1:45", "bir kırk beş"},
      {"13:05", "on üç sıfır beş"},
      {"0,60", "sıfır virgül altmış"},
      {"2,05", "iki virgül sıfır beş"},
      {"1.5", "bir virgül beş"},
      {"3/4", "dörtte üç"},
      {"<frac=1/2>", "ikide bir"},
      {"1.000", "bin"},
      {"6,000", "altı bin"},
      {"0,125", "sıfır virgül yüz yirmi beş"},
      {"2.500.000", "iki milyon beş yüz bin"},
      {"Roma", ""},
      {"1:4a", ""},
  };
  for (const auto& [figures, said] : kSaid) EXPECT_EQ(TurkishSaid(figures), said) << figures;
}

TEST(TurkishSuffixes, EachSuffixFollowsTheLastVowelAndLetterOfTheNumberAsItIsSaid) {
  constexpr std::pair<const char*, const char*> kMended[] = {
      // the time itself, at and from a time, whatever number the suffix was written for
      {"1:45'yi", "1:45'i"},
      {"12:30'yi", "12:30'u"},
      {"6:00'yi", "6:00'yı"},
      {"2:00'yi", "2:00'yi"},
      {"13:00'de", "13:00'te"},
      {"9:00'de", "9:00'da"},
      {"10:00'ten", "10:00'dan"},
      {"17:00'ta", "17:00'de"},
      // to, of, its, it is, worth, each, the so-manieth, with
      {"1.000'a", "1.000'e"},
      {"6'e", "6'ya"},
      {"20'in", "20'nin"},
      {"300'nün", "300'ün"},
      {"%50'sı", "%50'si"},
      {"8'sini", "8'ini"},
      {"0,60'dır", "0,60'tır"},
      {"%5'dir", "%5'tir"},
      {"30'dır", "30'dur"},
      {"10'lik", "10'luk"},
      {"2'er", "2'şer"},
      {"3'nci", "3'üncü"},
      {"2'üncü", "2'nci"},
      {"5'la", "5'le"},
      {"<frac=3/4>'i", "<frac=3/4>'ü"},
      // what is not a number, or not a suffix, stays
      {"Roma'yı", "Roma'yı"},
      {"5'xyz ve 7 elma", "5'xyz ve 7 elma"},
      {"Alt: 1'den 6'ya, üst: 7'den 12'ye", "Alt: 1'den 6'ya, üst: 7'den 12'ye"},
  };
  for (const auto& [written, mended] : kMended) EXPECT_EQ(WithTurkishSuffixes(written), mended) << written;
}

}  // namespace
}  // namespace vorby
