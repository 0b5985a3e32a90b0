// Reads the tables under content/catalogues/. docs/content.md describes their columns.
#pragma once

#include <string>
#include <vector>

#include "service/records/app.h"
#include "service/records/progress.h"
#include "service/records/results.h"

namespace vorby::catalogues {

std::vector<ZavadApp> ReadApps();
/// Every file of levels/, with no scores.
std::vector<Levels> GetLevelsInfo();
/// Every file of trophies/, and a trophy for each level whose own is not listed there; all locked.
std::vector<ZavadTrophy> GetTrophyInfo(const std::vector<Levels>& levels);
/// The topics of the question sheets, and those listed in topics/.
std::vector<TopicId> ReadTopicIds();
std::vector<int> ReadDailyCoins();
SeasonUnlocks ReadSeason();
/// The manifest's lines, header first.
std::vector<std::string> ReadBundleManifest();

}  // namespace vorby::catalogues
