/*
 * Reads a rig's XML into `RigData` and rejects mistakes at the element that holds them. Bones come
 * first, as they fix the indices and the rest pose that skins and animations build on. Sprite
 * names are only collected on the way, each pattern getting a number that poses and keys store in
 * the `Picture` channel. When all skins and their variables are known, each pattern is resolved
 * once per skin. The lists for bones and rest poses, and for skins and variables, run in parallel
 * and must grow together.
 */
#include "engine/animation/RigReader.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/Error.h"
#include "engine/core/Strings.h"
#include "engine/core/XmlFile.h"
#include "engine/scene/World.h"

namespace {

using Node = pugi::xml_node;
using Variables = std::map<std::string, std::string, std::less<>>;

/// An attribute of bones and keys, and the run of channels that it sets.
struct Property {
    // Always a string literal, so `data()` ends in a zero and can be passed on as an attribute
    // name.
    std::string_view name;
    BonePose::Channel first;
    // "scale" writes its one number to both scale channels, while "color" spreads the three parts
    // of one colour.
    int count = 1;
};

constexpr Property kProperties[] = {{"x", BonePose::X},
                                    {"y", BonePose::Y},
                                    {"rotation", BonePose::Rotation},
                                    {"scale", BonePose::ScaleX, 2},
                                    {"scaleX", BonePose::ScaleX},
                                    {"scaleY", BonePose::ScaleY},
                                    {"color", BonePose::Red, 3},
                                    {"alpha", BonePose::Alpha},
                                    {"layer", BonePose::Layer},
                                    {"sprite", BonePose::Picture}};

class RigReader {
public:
    explicit RigReader(const XmlFile& file) : file(file) {}

    // Can run only once per reader, as it moves the finished rig out.
    RigData Read(std::string name) {
        const Node root = file.Root();
        if (Tag(root) != "Rig") Reject(root, "a rig starts with <Rig>");
        Allow(root, "mix", "Bone Skin Animation");
        rig.name = std::move(name);
        rig.mix = Number<float>(root, root.attribute("mix").as_string("0"));
        for (const Node node : root.children("Bone")) ReadBone(node, -1);
        for (const Node node : root.children("Skin")) ReadSkin(node);
        // A rig without skins gets one that wears the bones' own rest pose, which keeps the rule
        // that `skins` is never empty.
        if (rig.skins.empty()) AddSkin({"default", rest, {}}, {});
        for (const Node node : root.children("Animation")) ReadAnimation(node);
        // This has to be last: skins and animations both add pictures, and any skin may define a
        // variable. Going in order makes each skin's `pictures` line up with the numbers stored in
        // the channels.
        for (const Picture& picture : pictures) Resolve(picture);
        return std::move(rig);
    }

private:
    /// A sprite name that may still hold variables, and where it was first written.
    struct Picture {
        // Points into the text of the XML file, which therefore has to outlive the reading.
        std::string_view pattern;
        Node node;
    };

    static std::string_view Tag(Node node) { return node.name(); }
    static bool Lists(std::string_view list, std::string_view word) {
        return std::ranges::count(Words(list), word) > 0;
    }

    template <class... Values>
    [[noreturn]] void Reject(Node node, fmt::format_string<Values...> format, Values&&... values) const {
        file.FailAt(node, fmt::format(format, std::forward<Values>(values)...));
    }

    void AllowChildren(Node node, std::string_view tags) const {
        for (const Node child : node.children()) {
            if (!Lists(tags, Tag(child))) Reject(child, "<{}> cannot hold <{}>", Tag(node), Tag(child));
        }
    }

    /// Checks the element, and returns the properties that it sets besides the listed attributes.
    std::vector<Property> PropertiesOf(Node node, std::string_view attributes, std::string_view tags) const {
        AllowChildren(node, tags);
        std::vector<Property> properties;
        // The properties keep the order in which the attributes are written. With "scale" before
        // "scaleX", the second overwrites the X part of the first.
        for (const pugi::xml_attribute attribute : node.attributes()) {
            const std::string_view name = attribute.name();
            if (Lists(attributes, name)) continue;
            const Property* property = std::ranges::find(kProperties, name, &Property::name);
            if (property == std::end(kProperties)) Reject(node, "unknown attribute \"{}\"", name);
            properties.push_back(*property);
        }
        return properties;
    }

    void Allow(Node node, std::string_view attributes, std::string_view tags) const {
        const std::vector<Property> others = PropertiesOf(node, attributes, tags);
        // Attributes such as "x" are known properties, but have no place on an element that sets
        // no channels.
        if (!others.empty()) Reject(node, "unknown attribute \"{}\"", others.front().name);
    }

    std::string Required(Node node, const char* attribute) const {
        const std::string_view value = Trim(node.attribute(attribute).value());
        if (value.empty()) Reject(node, "<{}> needs \"{}\"", Tag(node), attribute);
        return std::string(value);
    }

    template <class T>
    T Number(Node node, std::string_view text) const {
        const std::optional<T> number = ParseNumber<T>(text);
        if (!number) Reject(node, "\"{}\" is not a number", text);
        return *number;
    }

    /// The value of the property's channel `part`.
    float Value(Node node, const Property& property, int part, std::string_view text) {
        // The channel stores the pattern's number rather than a sprite, because the sprite differs
        // from skin to skin.
        if (property.first == BonePose::Picture) return static_cast<float>(PictureIndex(node, text));
        if (property.first != BonePose::Red) return Number<float>(node, text);
        const std::optional<Color> color = Color::Parse(text);
        if (!color) Reject(node, "\"{}\" is not a colour", text);
        // `part` follows the order of the `Red`, `Green` and `Blue` channels. An alpha in the
        // colour is not used; that channel has its own attribute.
        return std::array{color->r, color->g, color->b}[part];
    }

    std::ptrdiff_t PictureIndex(Node node, std::string_view pattern) {
        // A pattern seen before keeps its number. For a new one, the search ends at the old size,
        // which is just the index that `push_back` gives it.
        const auto index = std::ranges::find(pictures, pattern, &Picture::pattern) - pictures.begin();
        if (index == std::ssize(pictures)) pictures.push_back({pattern, node});
        return index;
    }

    int BoneIndex(Node node, std::string_view name) const {
        const auto found = std::ranges::find(rig.bones, name, &RigBone::name);
        if (found == rig.bones.end()) Reject(node, "unknown bone \"{}\"", name);
        return static_cast<int>(found - rig.bones.begin());
    }

    // Overwrites only the channels whose attributes are present, so a skin keeps the rest of the
    // pose that it started from.
    void SetPose(Node node, const std::vector<Property>& properties, BonePose& pose) {
        for (const Property& property : properties) {
            const std::string_view text = node.attribute(property.name.data()).value();
            for (int part = 0; part < property.count; ++part) {
                pose.values[property.first + part] = Value(node, property, part, text);
            }
        }
    }

    void ReadBone(Node node, int parent) {
        const std::string name = node.attribute("name").value();
        // Bones may go without a name, and any number of them can, but then neither skins nor keys
        // can refer to them.
        if (!name.empty() && std::ranges::count(rig.bones, name, &RigBone::name) > 0) {
            Reject(node, "a second bone \"{}\"", name);
        }
        // A bone takes its index before its children are read, so a parent's index is always the
        // lower one: an arm at 1 has its hand at 2. `Rig::PlacePieces` relies on this.
        const int index = static_cast<int>(rig.bones.size());
        rig.bones.push_back({name, parent, node.attribute("additive").as_bool()});
        // Adds the bone's entry to `rest` in step with `rig.bones`, starting from the default
        // pose.
        SetPose(node, PropertiesOf(node, "name additive", "Bone"), rest.emplace_back());
        for (const Node child : node.children()) ReadBone(child, index);
    }

    void ReadSkin(Node node) {
        RigSkin skin{Required(node, "name"), rest, {}};
        if (rig.FindSkin(skin.name)) Reject(node, "a second skin \"{}\"", skin.name);
        Variables variables;
        // Only skins further up can be found, since this one is added at the end. The rest pose
        // and the variables are both copied, so the model stays as it is.
        if (const pugi::xml_attribute like = node.attribute("like")) {
            const RigSkin* model = rig.FindSkin(like.value());
            if (!model) Reject(node, "no skin \"{}\" above", like.value());
            skin.rest = model->rest;
            // The model's position in `rig.skins` is also the index of its variables.
            variables = skinVariables[model - rig.skins.data()];
        }
        // Runs after the copy, so that a skin's own attributes win over the borrowed ones. Every
        // attribute becomes a variable, "name" included: the pattern "{name}_head" gives
        // "red_head" in the skin "red". This is also why unknown attributes are not rejected here.
        for (const pugi::xml_attribute attribute : node.attributes()) variables[attribute.name()] = attribute.value();
        AllowChildren(node, "Bone");
        for (const Node child : node.children()) {
            // The values replace those of the rest pose and are not added to them.
            SetPose(child, PropertiesOf(child, "name", ""), skin.rest[BoneIndex(child, Required(child, "name"))]);
        }
        AddSkin(std::move(skin), std::move(variables));
    }

    void AddSkin(RigSkin skin, Variables variables) {
        rig.skins.push_back(std::move(skin));
        skinVariables.push_back(std::move(variables));
    }

    void ReadAnimation(Node node) {
        Allow(node, "name length ease like", "Keys Event");
        RigAnimation animation;
        animation.name = Required(node, "name");
        if (rig.FindAnimation(animation.name)) Reject(node, "a second animation \"{}\"", animation.name);
        // Borrowing comes first, so that the animation's own keys can replace curves taken from
        // others.
        for (const std::string_view name : Words(node.attribute("like").value())) Borrow(node, name, animation);
        const pugi::xml_attribute length = node.attribute("length");
        // A length that is written down overrides a borrowed one. It has to be known before the
        // keys are read, because keys without times are spread over it.
        if (length) animation.length = Number<float>(node, length.value());
        if (animation.length < 0) Reject(node, "a length cannot be negative");

        for (const Node child : node.children("Keys")) ReadKeys(child, animation);
        for (const Node child : node.children("Event")) animation.events.push_back(ReadEvent(child));
        // Playback walks through the events in one pass and needs them by rising time. At equal
        // times, borrowed events stay ahead of the animation's own.
        std::ranges::stable_sort(animation.events, {}, &RigEvent::time);
        if (!length) {
            for (const RigCurve& curve : animation.curves) {
                // Without a written length the animation lasts until its latest key, but no less
                // than what it borrowed: a borrowed 1 s and a last key at 1.5 s give 1.5 s.
                animation.length = std::max(animation.length, curve.keys.back().time);
            }
        }
        // Playback never gets beyond the length within a pass, so an event there could not be
        // relied on to fire.
        if (!animation.events.empty() && animation.events.back().time > animation.length) {
            Reject(node, "the event \"{}\" comes after the end", animation.events.back().name);
        }
        rig.animations.push_back(std::move(animation));
    }

    void Borrow(Node node, std::string_view name, RigAnimation& animation) const {
        const RigAnimation* model = rig.FindAnimation(name);
        if (!model) Reject(node, "no animation \"{}\" above", name);
        animation.length = std::max(animation.length, model->length);
        // Where several models move the same channel of the same bone, the last one listed wins.
        // Their events, in contrast, all add up.
        for (const RigCurve& curve : model->curves) SetCurve(animation, curve);
        animation.events.insert(animation.events.end(), model->events.begin(), model->events.end());
    }

    static void SetCurve(RigAnimation& animation, RigCurve curve) {
        // Keeps at most one curve for each channel of a bone, so the order of the curves does not
        // affect the pose.
        std::erase_if(animation.curves,
                      [&](const RigCurve& old) { return old.bone == curve.bone && old.channel == curve.channel; });
        animation.curves.push_back(std::move(curve));
    }

    void ReadKeys(Node node, RigAnimation& animation) {
        const std::string bones = Required(node, "bone");
        for (const Property& property : PropertiesOf(node, "bone ease", "")) {
            for (int part = 0; part < property.count; ++part) {
                // The list is read once per channel, then copied to every bone named in "bone".
                const std::vector<RigKey> keys = ReadKeyList(node, property, part, animation.length);
                const auto channel = static_cast<BonePose::Channel>(property.first + part);
                for (const std::string_view bone : Words(bones)) {
                    SetCurve(animation, {BoneIndex(node, bone), channel, keys});
                }
            }
        }
    }

    /// Reads "[time:] value [ease], ...". Keys without a time are spread evenly over `length`.
    std::vector<RigKey> ReadKeyList(Node node, const Property& property, int part, float length) {
        // The ease of a single key comes first, then that of its <Keys>, then that of the
        // <Animation>, and "Linear" if none is given.
        const char* usualEase = node.attribute("ease").as_string(node.parent().attribute("ease").as_string("Linear"));
        const std::vector<std::string_view> texts = Split(node.attribute(property.name.data()).value(), ',');
        std::vector<RigKey> keys;
        for (const std::string_view text : texts) {
            const std::vector<std::string_view> halves = Split(text, ':');
            // Without a colon the only half is the whole key, so the last half holds the value and
            // its ease in both forms.
            const std::vector<std::string_view> words = Words(halves.back());
            if (halves.size() > 2 || words.empty() || words.size() > 2) Reject(node, "\"{}\" is not a key", Trim(text));

            RigKey key{0, Value(node, property, part, words[0]), EaseOf(node, words.size() > 1 ? words[1] : usualEase)};
            // Layers and pictures are whole numbers that cannot be blended, so their keys jump
            // whatever ease is written.
            if (property.first >= BonePose::Layer) key.ease.reset();
            if (halves.size() == 2) {
                key.time = Number<float>(node, halves[0]);
            } else if (!keys.empty()) {
                if (length == 0) Reject(node, "keys without times need the animation's length");
                // The three keys "0, 10, 0" over a length of 2 land on 0, 1 and 2. A first key
                // without a time stays at 0, so the divisor is at least 1 here.
                key.time = length * (static_cast<float>(keys.size()) / static_cast<float>(texts.size() - 1));
            }
            // Equal times are allowed and make a jump, as `RigCurve::ValueAt` takes the later of
            // the two keys.
            if (key.time < (keys.empty() ? 0 : keys.back().time)) Reject(node, "the times of keys must rise from 0");
            keys.push_back(key);
        }
        return keys;
    }

    std::optional<Ease> EaseOf(Node node, std::string_view name) const {
        const std::optional<Ease> ease = EaseNamed(name);
        // "Step" is passed on as no ease, which `RigCurve::ValueAt` treats as holding the last
        // value until the next key.
        if (!ease && name != "Step") Reject(node, "unknown ease \"{}\"", name);
        return ease;
    }

    RigEvent ReadEvent(Node node) const {
        Allow(node, "time name int float string", "");
        return {Number<float>(node, Required(node, "time")), Required(node, "name"),
                Number<int>(node, node.attribute("int").as_string("0")),
                Number<float>(node, node.attribute("float").as_string("0")), node.attribute("string").value()};
    }

    /// Gives every skin its sprite for the picture.
    void Resolve(const Picture& picture) {
        for (std::size_t i = 0; i < rig.skins.size(); ++i) {
            const std::string name = SpriteName(picture, skinVariables[i]);
            const Sprite* sprite = World::Current().FindSprite(name);
            // Only "none" may stay without a sprite. It is stored as null, and `Rig::PlacePieces`
            // drops such pieces.
            if (!sprite && name != "none") Reject(picture.node, "unknown sprite \"{}\"", name);
            rig.skins[i].pictures.push_back(sprite);
        }
    }

    std::string SpriteName(const Picture& picture, const Variables& variables) const {
        // Splitting "hat_{tone}_big" at the opening brace gives "hat_" and "tone}_big", and the
        // closing brace then parts the variable from the text after it. With "red" for "tone", the
        // name becomes "hat_red_big".
        const std::vector<std::string_view> pieces = Split(picture.pattern, '{');
        std::string name(pieces.front());
        for (auto piece = pieces.begin() + 1; piece != pieces.end(); ++piece) {
            const std::vector<std::string_view> halves = Split(*piece, '}');
            const auto gives = [&](const Variables& given) { return given.contains(halves[0]); };
            // A variable that no skin defines is taken for a mistake, as is a brace that is not
            // closed.
            if (halves.size() != 2 || std::ranges::none_of(skinVariables, gives)) {
                Reject(picture.node, "no skin fills in \"{}\"", picture.pattern);
            }
            const auto found = variables.find(halves[0]);
            // Other skins know the variable, but this one lacks it or leaves it empty, so it shows
            // nothing here.
            if (found == variables.end() || found->second.empty()) return "none";
            name.append(found->second).append(halves[1]);
        }
        return name;
    }

    const XmlFile& file;
    RigData rig;
    // The pose from the <Bone> elements, one entry per bone, which skins without "like" start
    // from.
    RigPose rest;
    // One entry for each of `rig.skins`, at the same index.
    std::vector<Variables> skinVariables;
    // Number 0 is "none", which matches the default of the `Picture` channel, so a bone without a
    // sprite shows nothing. It needs no node, since resolving it cannot fail.
    std::vector<Picture> pictures{{"none", {}}};
};

}  // namespace

RigData ReadRig(std::string name, const XmlFile& file) {
    return RigReader(file).Read(std::move(name));
}
