/*
 * Runs a police car's siren, lights and map marks from `Init` to `DeInit`. The lights swap through
 * a timed update polled in the physics step, while the marks swap in a routine that counts frames.
 * The driver's exit event is tied to `DeInit`, so his leaving ends it all.
 */
#include "game/vehicles_traffic/vehicles/police_siren.h"

#include "engine/audio/sound_source.h"
#include "game/vehicles_traffic/vehicles/dummy_driver_vehicle.h"

namespace KavoGame::Vehicle {
namespace {

using namespace engine;

constexpr float kSeatingTime = 0.1f;  // seconds, by when whoever took the car has given it a driver

}  // namespace

void PoliceSiren::Init() {
    if (SirenSound) {
        SirenAudioSource->SetClip(SirenSound);
        SirenAudioSource->Play();
    }
    CallAfter("InitDummyDriver", kSeatingTime, [this] { InitDummyDriver(); });
    working = true;
    Run(ChangeMarks());
}

void PoliceSiren::InitDummyDriver() {
    currentDummyDriver = Self().GetInChildren<DummyDriverVehicle>();
    if (currentDummyDriver) currentDummyDriver->DummyExitEvent.Add(*this, &PoliceSiren::DeInit);
}

// Clearing `working` keeps `OnStep` from lighting the lamps again, and stopping the routines ends
// the endless loop in `ChangeMarks`, which would do the same to the marks.
void PoliceSiren::DeInit() {
    SirenAudioSource->SetClip(nullptr);
    for (const Ref<Object> lamp : {BlueLight, RedLight, BlueMark, RedMark}) lamp->SetActive(false);
    currentDummyDriver = nullptr;
    working = false;
    StopRoutines();
}

void PoliceSiren::OnStep() {
    if (working) slowUpdateProc.ProceedOnFixedUpdate();
}

void PoliceSiren::ChangeLight() {
    activeRedLight = !activeRedLight;
    RedLight->SetActive(activeRedLight);
    BlueLight->SetActive(!activeRedLight);
}

Routine PoliceSiren::ChangeMarks() {
    while (true) {
        activeRedMark = !activeRedMark;
        RedMark->SetActive(activeRedMark);
        BlueMark->SetActive(!activeRedMark);
        for (int frame = 0; frame < ChangeMarkerWaitingFrame; ++frame) co_await EndOfFrame();
    }
}

}  // namespace KavoGame::Vehicle
