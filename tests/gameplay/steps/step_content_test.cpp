/*
 * Builds one-step scripts from deliberately broken JSON, lets each run for half a second and looks
 * among the captured errors for a phrase that names the problem.
 */
#include "tests/support/captured_errors.h"
#include "tests/support/script_test.h"

namespace Testing {
namespace {

using StepContentTest = ScriptTest;

TEST_F(StepContentTest, ReportsWhatWouldStallOrBreakAndThenPlaysOn) {
    // The first string of a pair is spliced in as the components of the step's object, the second
    // is part of the message it has to cause. Cup is a plain thing, so a step that needs more of
    // it has something to complain about.
    const std::pair<const char*, const char*> cases[] = {
        {R"("Step_CompleteAllItem": {})", "_items: is required"},
        {R"("Step_CompleteOneItem": {"_items": ["Cup"]})", "without a status"},
        {R"("Step_ClickSomething": {"_items": [{"Goj": "Cup"}]})", "can't be tapped"},
        {R"("Step_RotateItemToAngle": {"_items": []})", "is required"},
        {R"("Step_RotateItem": {"_datas": [{"Target": "Cup", "loop": -1}]})", "endless"},
        {R"("Step_ItemEnable": {"_items": ["Cup"]})", "nothing that a step switches"},
        {R"("Step_FadeSprites": {})", "_spriteRenderer: is required"},
        {R"("Step_PlayFrameByFrameAnimation": {"_animation": "."}, "SpriteRenderer": {},
            "FrameByFrameAnimation": {"_sprites": ["kit/circle"]})",
         "loops"},
        {R"("Step_Emotion": {})", "_sfxRight: is required"},
        {R"("State": {}, "RemoveComponent": {"component": "Cup", "componentType": "Animator"})",
         "names no component"},
        {R"("State": {}, "DragItemOutOfArea": {})", "needs a ItemDrag"},
        {R"("State": {}, "DropInsideToDeform": {})", "_deformDatas: is required"},
        {R"("State": {}, "ItemSortPositionWhenDroppedIntoBox": {})", "is required"},
    };
    for (const auto& [step, problem] : cases) {
        // Made anew for each case and before the build, so an earlier case's message can't satisfy
        // a later one.
        const CapturedErrors errors;
        BuildScript(step, R"({"template": "thing", "name": "Cup"})");
        RunSeconds(0.5);
        EXPECT_THAT(errors.lines, testing::Contains(testing::HasSubstr(problem))) << step;
    }
}

}  // namespace
}  // namespace Testing
