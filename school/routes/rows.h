// Stored rows in the shapes that the game reads, where several routes send the same shape.
#pragma once

#include <optional>

#include "school/routes/routes.h"

namespace vorby::school {

/// Turns the `created_at` and `updated_at` of each row from Unix seconds into the game's date text.
Json WithDateTexts(Json rows);

/// Rows of `ratings` as the game's rating records.
Json RatingRecords(Json rows);

/// A pupil's own result, topic by topic, as the game's submission record. `row` is all of its row in `results`.
Json OwnSubmission(Database& db, const Json& row);

/// A submission record that tells only totals, which is all that a pupil sees of a classmate's work. `row` has the
/// id, pupil_id, galaxy_id, homework_id, asked, correct, seconds and created_at of a result or of a sum of results.
Json SummarySubmission(Database& db, const Json& row);

/// The homework of that id when it is set for this pupil. A result for any other is kept, but as no homework's:
/// refusing it would leave it in the game's queue for ever once a teacher has withdrawn the task.
std::optional<Id> OwnHomework(Database& db, const Pupil& pupil, std::optional<int> homework_id);

/// Notes the request's `upload_id`, if it has one. False when that upload has been stored before.
bool IsNewUpload(const Call& call, Database& db, const Pupil& pupil);

}  // namespace vorby::school
