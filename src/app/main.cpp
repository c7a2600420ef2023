#include "content/game.h"
#include "engine/host/headless_host.h"

int main() {
    engine::HeadlessHost host;
    engine::Application application{host, content::Game()};
    application.RunFrame();
}
