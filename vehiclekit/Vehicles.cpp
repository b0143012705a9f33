/*
 * Holds the registered cars, chase cameras and listeners in lists shared by the whole program.
 * Registration order is the priority: lookups prune dead references, then search from the newest
 * entry back. Listeners are plain pointers that pruning does not touch, so they stay until
 * RemoveListener.
 */
#include "vehiclekit/Vehicles.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "vehiclekit/CarController.h"
#include "vehiclekit/ChaseCamera.h"

namespace vk {

namespace {
// A function-local static is built on first use, so the list exists however early a caller
// registers.
std::vector<eng::Ref<CarController>>& CarRefs() {
    static std::vector<eng::Ref<CarController>> v;
    return v;
}
std::vector<eng::Ref<ChaseCamera>>& CameraRefs() {
    static std::vector<eng::Ref<ChaseCamera>> v;
    return v;
}
std::vector<VehicleEvents*>& ListenerList() {
    static std::vector<VehicleEvents*> v;
    return v;
}
template <class T>
void Prune(std::vector<eng::Ref<T>>& v) {
    std::erase_if(v, [](const eng::Ref<T>& r) { return !r || r->IsDestroyed(); });
}
}  // namespace

CarController* Vehicles::ActivePlayer() {
    auto& cars = CarRefs();
    Prune(cars);
    // The whole list is searched for a tagged car first, so an older tagged car beats a newer
    // untagged one.
    for (auto it = cars.rbegin(); it != cars.rend(); ++it)
        if ((*it)->IsActiveAndEnabled() && (*it)->gameObject().CompareTag("Player")) return it->Get();
    for (auto it = cars.rbegin(); it != cars.rend(); ++it)
        if ((*it)->IsActiveAndEnabled() && !(*it)->externalController) return it->Get();
    return nullptr;
}

ChaseCamera* Vehicles::ActiveCamera() {
    auto& cams = CameraRefs();
    Prune(cams);
    for (auto it = cams.rbegin(); it != cams.rend(); ++it)
        if ((*it)->IsActiveAndEnabled() && (*it)->isPlayerCamera) return it->Get();
    return nullptr;
}

void Vehicles::AddListener(VehicleEvents* l) {
    auto& v = ListenerList();
    // Adding a listener twice keeps one entry, so a single RemoveListener is enough.
    if (std::find(v.begin(), v.end(), l) == v.end()) v.push_back(l);
}
void Vehicles::RemoveListener(VehicleEvents* l) { std::erase(ListenerList(), l); }
const std::vector<VehicleEvents*>& Vehicles::Listeners() { return ListenerList(); }

void Vehicles::Register(CarController* car) {
    // Removing the car first prevents duplicates and moves a re-registered car to the end, making
    // it the newest.
    Unregister(car);
    CarRefs().emplace_back(car);
}
void Vehicles::Unregister(CarController* car) {
    std::erase_if(CarRefs(), [car](const eng::Ref<CarController>& r) { return !r || r.Get() == car; });
}
void Vehicles::Register(ChaseCamera* cam) {
    Unregister(cam);
    CameraRefs().emplace_back(cam);
}
void Vehicles::Unregister(ChaseCamera* cam) {
    std::erase_if(CameraRefs(), [cam](const eng::Ref<ChaseCamera>& r) { return !r || r.Get() == cam; });
}

// The returned list is shared and rebuilt by each call, so don't call this again while looping
// over it.
const std::vector<CarController*>& Vehicles::Cars() {
    static std::vector<CarController*> out;
    out.clear();
    auto& cars = CarRefs();
    Prune(cars);
    for (auto& r : cars) out.push_back(r.Get());
    return out;
}

}  // namespace vk
