/*
 * Finds scene objects for play scripts and describes them as tables. A script gives an object as a
 * name, a path or a table it was handed before; FindThing turns that into the object or null, and
 * RequireThing throws instead of giving null. DescribeThing writes an id into its table and
 * FindById reads it back, so a description still leads to the same object after it moves or is
 * renamed.
 */
#include <optional>

#include <fmt/core.h>

#include "engine/render/meshes/mesh_renderer.h"
#include "engine/scene/component.h"
#include "engine/ui/canvas.h"
#include "play/driver/play.h"

namespace mirelo {
namespace {

// When the whole text finds nothing, it is split at the first slash: for House/Door/Knob, House is
// looked up and then asked for Door/Knob below it.
SceneObject* FindByPath(std::string_view path, Inactive inactive) {
    const size_t slash = path.find('/');
    if (SceneObject* found = FindObject(path, inactive); found || slash == path.npos) return found;
    SceneObject* above = FindObject(path.substr(0, slash), inactive);
    return above ? above->Find(path.substr(slash + 1)) : nullptr;
}

std::string IdText(const SceneObject& object) {
    // Slot 12 of generation 3 gives 12.3; FindById parses this same form, so the two must change
    // together.
    return fmt::format("{}.{}", object.Id().slot, object.Id().generation);
}

SceneObject* FindById(const std::string& text) {
    ObjectId id;
    std::sscanf(text.c_str(), "%u.%u", &id.slot, &id.generation);
    // Inactive objects count too, so one switched off since it was described is still found.
    return Use<Scenes>().Search([id](SceneObject& object) { return object.Id() == id; }, Inactive::Include);
}

Value DescribeAll(const std::vector<SceneObject*>& objects) {
    std::vector<Value> described;
    for (const SceneObject* object : objects) described.push_back(DescribeThing(*object));
    return described;
}

Value Find(Play&, const Value& args) {
    const SceneObject* object = FindThing(args[0]);
    return object ? DescribeThing(*object) : Value();
}

Value FindAll(Play&, const Value& args) {
    std::vector<SceneObject*> found;
    Use<Scenes>().Search([&](SceneObject& object) {
        if (object.name == args[0].Text()) found.push_back(&object);
        // No object is accepted as the answer, so the search goes on through the rest.
        return false;
    });
    return DescribeAll(found);
}

Value FirstLost(Play&, const Value&) {
    const auto lost = [](SceneObject& object) { return !IsFinite(object.Position()) || !IsFinite(object.Forward()); };
    const SceneObject* object = Use<Scenes>().Search(lost, Inactive::Include);
    return object ? Value(object->Path()) : Value();
}

const Verbs kVerbs{
    {"first_lost", FirstLost},
    {"find", Find},
    {"find_all", FindAll},
    {"tagged", [](Play&, const Value& args) { return DescribeAll(FindAllWithTag(args[0].Text())); }},
    {"children", [](Play&, const Value& args) { return DescribeAll(RequireThing(args[0]).Children()); }},
    {"position", [](Play&, const Value& args) -> Value { return PlaceOf(args[0]); }},
    {"within", [](Play&, const Value& args) -> Value { return RequireThing(args[0]).IsWithin(RequireThing(args[1])); }},
};

// Of the least opaque of what it and what is below it draw; a villager fades by every one of its renderers, and a
// picture of the interface by its group.
float LeastOpacity(const SceneObject& object) {
    const auto* drawn = object.Get<MeshRenderer>();
    float least = drawn && drawn->material ? drawn->material->Opacity() : 1;
    if (const auto* group = object.Get<CanvasGroup>()) least = std::min(least, group->alpha);
    // The least is taken, not the product: a group at 0.5 over a child at 0.2 gives 0.2. Inactive
    // children are left out.
    for (const SceneObject* child : object.Children())
        if (child->ActiveInHierarchy()) least = std::min(least, LeastOpacity(*child));
    return least;
}

}  // namespace

std::string Hex(Color color) {
    // Channels are expected within 0 to 1, which keeps two digits for each: 1, 0.2, 0 gives
    // ff3300.
    return fmt::format("{:02x}{:02x}{:02x}", RoundToInt(color.r * 255), RoundToInt(color.g * 255),
                       RoundToInt(color.b * 255));
}

std::string AsRead(std::string_view text) {
    constexpr std::string_view kNoBreakSpace = "\u00a0";
    std::string read(text);
    // Each search resumes where the last space was written, so neighbouring no-break spaces are
    // caught too.
    for (auto at = read.find(kNoBreakSpace); at != std::string::npos; at = read.find(kNoBreakSpace, at))
        read.replace(at, kNoBreakSpace.size(), " ");
    return read;
}

SceneObject* FindThing(const Value& thing) {
    if (thing.IsTable()) return FindById(thing["id"].Text());
    // An active object wins over an inactive one of the same name.
    SceneObject* active = FindByPath(thing.Text(), Inactive::Skip);
    return active ? active : FindByPath(thing.Text(), Inactive::Include);
}

SceneObject& RequireThing(const Value& thing) {
    if (SceneObject* object = FindThing(thing)) return *object;
    throw std::runtime_error("there is no object " + (thing.IsTable() ? thing["name"] : thing).Text());
}

Value BoxTable(Rect box) {
    return Value::Table({{"left", box.min.x}, {"bottom", box.min.y}, {"right", box.Max().x}, {"top", box.Max().y}});
}

Vec3 PlaceOf(const Value& thingOrPoint) {
    // A described thing has x, y and z as well, but its id marks it as an object, which is looked
    // up again for where it is now.
    const bool isPoint = thingOrPoint.IsTable() && thingOrPoint["id"].IsNil();
    return isPoint ? thingOrPoint.Point() : RequireThing(thingOrPoint).Position();
}

Value DescribeThing(const SceneObject& object) {
    const Vec3 position = object.Position();
    const auto* drawn = object.Get<MeshRenderer>();
    // Bounds are asked for only when there is a mesh; otherwise lowest and box are nil.
    const auto box = drawn && drawn->mesh ? std::optional(drawn->WorldBounds()) : std::nullopt;
    // Shown speaks of the object's own renderer alone, while opacity takes in the active parts
    // below it.
    return Value::Table({{"id", IdText(object)},
                         {"name", object.name},
                         {"tag", object.tag},
                         {"path", object.Path()},
                         {"parent", object.Parent() ? Value(object.Parent()->name) : Value()},
                         {"active", object.ActiveInHierarchy()},
                         {"x", position.x},
                         {"y", position.y},
                         {"z", position.z},
                         {"yaw", YawOf(object.Forward())},
                         {"forward", object.Forward()},
                         {"up", object.Up()},
                         {"scale", object.WorldScale().y},
                         {"shown", drawn && drawn->ActiveAndEnabled() && drawn->shadows != ShadowCasting::ShadowsOnly},
                         {"lowest", box ? Value(box->min.y) : Value()},
                         {"box", box ? Value::Table({{"min", box->min}, {"max", box->max}}) : Value()},
                         {"opacity", LeastOpacity(object)}});
}

}  // namespace mirelo
