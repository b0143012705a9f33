#pragma once
// "My levels": the mode selection's page of the player's own courses. One row per saved course
// (levels/NAME.json in the data folder) with its best time and stars; PLAY plays it in the level
// scene as a career level is played (its own ghost and splits, its own results), EDIT puts it on
// the editor's desk, DELETE asks first and then removes that course's file and its results, and
// nothing else. A file that does not read as a course is listed as damaged: it can only be
// deleted (after the question).
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Sequence.h"

namespace eng {
class Text;
class Transform;
}

namespace game {

class menu_manager;

class MyLevelsPage : public eng::Component {
public:
    static inline eng::Ref<MyLevelsPage> Instance;

    eng::Ref<eng::GameObject> MyLevels_panel;
    eng::Ref<eng::GameObject> content;  // the rows' parent, in a scroll list
    eng::Ref<eng::Text> status;        // empty list, a course that would not open, ...
    eng::Ref<eng::GameObject> deletePanel;
    eng::Ref<eng::Text> deleteText;
    eng::Ref<menu_manager> menu;

    // Script-visible state.
    int courses = 0;            // rows listed
    std::string pendingDelete;  // the course the question is about

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    // The mode selection's MY LEVELS card.
    void OpenMyLevels();
    // Back to the mode selection (the page's back button, and Escape).
    void BackBtn();
    void PlayCourse(int row);
    void EditCourse(int row);
    void DeleteCourse(int row);  // asks first
    void ConfirmDelete();
    void CancelDelete();
    // Lists the courses afresh.
    void Refresh();

    const std::vector<std::string>& Names() const { return names_; }

    // The page and its question, under the menu's canvas; the MY LEVELS card in the mode list.
    static MyLevelsPage* Build(eng::Scene& scene, eng::Transform& canvas, menu_manager& mm);
    static void AddModeCard(eng::Transform& modeList, MyLevelsPage& page, const eng::Vec2& pos, const eng::Vec2& size);

    static void Describe(eng::ClassInfo<MyLevelsPage>& c);

private:
    eng::Sequence OpenAfterRun();
    void Show();
    void Say(const std::string& text);
    bool RowName(int row, std::string& name);
    void BuildRow(int row, const std::string& name);
    std::vector<std::string> names_;
    std::vector<bool> damaged_;
    std::vector<eng::Ref<eng::GameObject>> rows_;
};

}  // namespace game
