/*
 * Shows how far a row of stages has come by swapping the sprite of each image. ResetStages sets up
 * the row, then the caller ends the stages in order, keeping count itself, as no current stage is
 * stored here.
 */
#include "screens/widgets/stage_progress.h"

#include "engine/content/fields.h"

namespace Varnel::UI {

void StageProgress::Stage::Fields(engine::FieldList& fields) {
    fields.Required("image", image);
    fields.Required("inactiveSprite", inactiveSprite);
    fields.Required("inProgressSprite", inProgressSprite);
    fields.Required("doneSprite", doneSprite);
}

void StageProgress::Fields(engine::FieldList& fields) {
    fields.Required("stages", stages);
}

void StageProgress::ResetStages() {
    for (const Stage& stage : stages) stage.Inactive();
    // An empty row has no front to read.
    if (!stages.empty()) stages.front().InProgress();
}

void StageProgress::EndStage(int stage) {
    // A stage outside the row is a caller's mistake, which `at` reports.
    stages.at(static_cast<size_t>(stage - 1)).Done();
    stages.at(static_cast<size_t>(stage)).InProgress();
}

CONTENT_TYPE(StageProgress);

}  // namespace Varnel::UI
