/*
 * Dialogs wait in a queue whose front is the one that plays. StartDialog adds to it and runs Play
 * if nothing else was there; Play then shows the lines in turn, with Type revealing each. Continue
 * steers both through flags that they poll once a frame. ExitFromDialog, reached at the end of the
 * last line or from outside, restores panel and time, drops the front and plays the next in the
 * queue.
 */
#include "game/world/quests/dialog_manager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/log.h"
#include "engine/scene/time.h"
#include "engine/ui/text.h"
#include "game/core/json/describe.h"
#include "game/core/json/document.h"
#include "game/core/json/torvel_serializier.h"
#include "game/core/menus/menu_panel_manager.h"

namespace KavoGame::DialogSystem {

using namespace engine;
using game::json::Record;

namespace {

/// Without lines if it cannot be read.
Dialog ReadDialog(std::string_view text) {
    try {
        if (const auto dialog = GlobalComponent::TorvelSerializier::JSONDeserialize<Dialog>(text)) return *dialog;
    } catch (const game::json::Error& error) {
        log::Warning("A dialog cannot be read: {}", error.what());
    }
    return {};
}

bool Holds(const auto& dialogs, const std::string& name) {
    return std::ranges::find(dialogs, name, &Dialog::DialogName) != dialogs.end();
}

// In UTF-8 every byte of a character after the first has 10 as its top bits: "é" is C3 A9, and A9
// & C0 gives 80.
bool ContinuesALetter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

}  // namespace

void Dialog::DialogReplica::Describe(Record<DialogReplica>& record) {
    record.Named("KavoGame.DialogSystem.Dialog+DialogReplica")
        .Field("Actor", &DialogReplica::Actor)
        .Field("Replica", &DialogReplica::Replica);
}

void Dialog::Describe(Record<Dialog>& record) {
    record.Field("DialogName", &Dialog::DialogName)
        .Field("SaveDialog", &Dialog::SaveDialog)
        .Field("Replics", &Dialog::Replics);
}

std::string Dialog::ToJson() const {
    return game::json::Write(*this, game::json::RootTag::Omitted);
}

DialogManager& DialogManager::Instance() {
    if (!instance) throw std::runtime_error("DialogController is not initialized");
    return *instance;
}

void DialogManager::StartDialog(std::string_view jsonFileText) {
    StartDialog(ReadDialog(jsonFileText));
}

void DialogManager::StartDialog(const Dialog& dialog) {
    // Without it, a dialog without lines would stop time and crash on a first line that it does not have.
    if (dialog.Replics.empty())
        return log::Warning("The dialog \"{}\" has no lines, and is skipped", dialog.DialogName);
    if (Holds(dialogsStash, dialog.DialogName)) return;
    dialogsStash.push_back(dialog);
    // A size of 1 means that nothing was playing. Otherwise the dialog stays queued until
    // ExitFromDialog comes to it.
    if (dialogsStash.size() == 1) Run(Play(dialog));
}

// Takes its own copy, since the queue's entry is popped on exit. The waits count frames and not
// game time, so they go on at the time scale 0.
Routine DialogManager::Play(Dialog dialog) {
    time::SetScale(0.f);
    panelBeforeDialog = MenuManager->GetCurrentPanel();
    MenuManager->OpenPanel(DialogPanel);
    DialogText->SetValue("");
    currentDialog = std::move(dialog);
    while (true) {
        const Dialog::DialogReplica& line = currentDialog.Replics.at(indexLeprica);
        ActorText->SetValue(line.Actor);
        co_await Type(line.Replica);
        while (!nextLeprica) co_await NextFrame();
        // Cleared before the next line is typed, so that the next Continue completes that line
        // instead of skipping it.
        replicaFinished = false;
        DialogText->SetValue("");
        nextLeprica = false;
        // Leaves before the increment, so the index never passes the last line.
        if (indexLeprica + 1 >= currentDialog.Replics.size()) break;
        ++indexLeprica;
        co_await NextFrame();
    }
    ExitFromDialog();
}

// Shows ever longer prefixes, cut only where a character begins. "né" has three bytes: "n" is
// shown first, the cut at 2 would split the "é" and is passed over without waiting a frame, and
// the whole text follows after the loop.
Routine DialogManager::Type(std::string line) {
    for (std::size_t shown = 1; shown < line.size() && !finishTyping; ++shown) {
        if (ContinuesALetter(line[shown])) continue;
        DialogText->SetValue(std::string_view{line}.substr(0, shown));
        co_await NextFrame();
    }
    DialogText->SetValue(line);
    finishTyping = false;
    replicaFinished = true;
}

// Needs a queued dialog, as it pops the front. The old routines are stopped before the next Play
// is run, or that would be stopped as well. The panel is reopened first, so that the next dialog
// again finds it as the one to return to.
void DialogManager::ExitFromDialog() {
    MenuManager->OpenPanel(panelBeforeDialog);
    indexLeprica = 0;
    replicaFinished = finishTyping = false;
    time::SetScale(1.f);
    StopRoutines();
    dialogsStash.pop_front();
    if (!dialogsStash.empty()) Run(Play(dialogsStash.front()));
}

void DialogManager::ExportDialog() {
    if (ExportedDialog.empty()) return;
    // The exchange empties the field, so one text is not imported twice.
    Dialog dialog = ReadDialog(std::exchange(ExportedDialog, {}));
    if (Holds(Dialogs, dialog.DialogName)) return log::Info("Dialog {} already exists in list.", dialog.DialogName);
    log::Info("{} added in list.", dialog.DialogName);
    Dialogs.push_back(std::move(dialog));
}

}  // namespace KavoGame::DialogSystem
