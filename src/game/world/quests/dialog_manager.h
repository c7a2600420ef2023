#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "game/core/json/value.h"

namespace engine {
class Animator;
namespace ui {
class Text;
}
}  // namespace engine
namespace game {
class MenuPanelManager;
}

namespace KavoGame::DialogSystem {

struct Dialog {
    struct DialogReplica {
        std::string Actor;
        std::string Replica;

        static void Describe(game::json::Record<DialogReplica>& record);
    };

    /// Two of one name count as the same.
    std::string DialogName;
    /// For `SaveCheckedDialogsAsJson`.
    bool SaveDialog = false;
    std::vector<DialogReplica> Replics;

    static void Describe(game::json::Record<Dialog>& record);
    std::string ToJson() const;
};

/// Types dialogs out, one at a time and a letter a frame, while game time stands still.
class DialogManager final : public engine::Component {
public:
    /// Throws when the scene has none.
    static DialogManager& Instance();

    std::vector<Dialog> Dialogs;
    engine::Ref<engine::ui::Text> DialogText, ActorText;
    engine::Ref<engine::Animator> DialogPanel;
    engine::Ref<game::MenuPanelManager> MenuManager;
    /// For `ExportDialog`.
    std::string ExportedDialog;
    /// The author's buttons for `SaveCheckedDialogsAsJson` and `ExportDialog`; the game reads neither.
    bool SaveCheckedDialogs = false;
    bool ExportDialogInList = false;

    // Each plays it, or queues it unless one of its name is queued. One that cannot be read, or has no lines, is logged
    // and skipped.
    void StartDialog(std::string_view jsonFileText);
    void StartDialog(const Dialog& dialog);
    void StartDialog(std::size_t dialogIndexInList) { StartDialog(Dialogs.at(dialogIndexInList)); }

    /// Completes the line, or goes on to the next.
    void Continue() { (replicaFinished ? nextLeprica : finishTyping) = true; }
    /// Time then runs at the scale 1, whatever it was before.
    void ExitFromDialog();

    // For authors
    /// Moves the JSON in `ExportedDialog` into `Dialogs`.
    void ExportDialog();
    /// Only takes the marked dialogs out of `Dialogs`.
    void SaveCheckedDialogsAsJson() { std::erase_if(Dialogs, std::mem_fn(&Dialog::SaveDialog)); }

private:
    void OnCreate() override { instance = this; }

    engine::Routine Play(Dialog dialog);
    engine::Routine Type(std::string line);

    static inline engine::Ref<DialogManager> instance;

    std::deque<Dialog> dialogsStash;  // the one that plays comes first
    Dialog currentDialog;
    std::size_t indexLeprica = 0;  // of its line that shows
    engine::Ref<engine::Animator> panelBeforeDialog;
    bool finishTyping = false;
    bool nextLeprica = false;
    bool replicaFinished = false;
};

}  // namespace KavoGame::DialogSystem
