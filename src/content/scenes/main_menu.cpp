#include "content/scenes/main_menu.h"

#include "content/screens/kit/kit.h"
#include "content/screens/title_art.h"

namespace content {

using namespace screens;

void BuildMainMenu() {
    Part{"Title", {EveningSkyline(), Logo(480.f).Pin(ui::kCenter, {0.f, 150.f})}}.AddTo(AddCanvas("Menu"));
}

}  // namespace content
