/*
 * Splits one SVG sheet into sprites, each with its settings and a small SVG document of its own.
 * The parser goes over the sheet twice: its constructor surveys every element, noting ids and
 * styles, and `Sprites` then reads the top-level groups. The survey has to be complete first,
 * because a sprite may refer to something defined further down. Any fault throws a `BakeError`
 * with the line it was found on, so a sheet yields all of its sprites or none.
 */
#include "bake/art/Sheet.h"

#include <algorithm>
#include <map>
#include <set>
#include <sstream>

#include <fmt/core.h>
#include <pugixml.hpp>

#include "bake/BakeError.h"

namespace {

// `ReadSprite` refuses any other `data-` attribute on a sprite, so a misspelt setting is reported.
// A new setting has to be added here too.
constexpr std::array<std::string_view, 6> kSettings = {"data-box",  "data-folder", "data-border",
                                                       "data-grey", "data-pages",  "data-density"};
// These describe the sheet as a whole, so `DocumentOf` does not pass them on to a sprite.
constexpr std::array<std::string_view, 4> kSheetOnly = {"width", "height", "viewBox", "preserveAspectRatio"};

// Names are written to the index between spaces, where white space would split them, and page
// groups become part of file names, where a slash would mean a folder.
bool IsPlainName(const std::string& name) {
    return !name.empty() && name.find_first_of(" \t\r\n/") == std::string::npos;
}

// Visits a node before its children and passes over text and comments.
template <typename Visit>
void ForEachElement(pugi::xml_node node, const Visit& visit) {
    if (node.type() != pugi::node_element) return;
    visit(node);
    for (pugi::xml_node child : node.children()) ForEachElement(child, visit);
}

/// The ids that `text` names as `url(#id)`.
std::vector<std::string> UrlTargets(std::string_view text) {
    std::vector<std::string> ids;
    for (auto at = text.find("url("); at != text.npos; at = text.find("url(", at + 1)) {
        // Skips a quote or space before the target, so `url("#glow")` gives `glow`. Targets that
        // do not start with # are ignored.
        const auto hash = text.find_first_not_of("\"' ", at + 4);
        if (hash == text.npos || text[hash] != '#') continue;
        ids.emplace_back(text.substr(hash + 1, text.find_first_of("\"' )", hash) - hash - 1));
    }
    return ids;
}

class SheetParser {
public:
    SheetParser(const std::string& text, const std::filesystem::path& file) : text(text), file(file) {
        const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
        if (!result) throw BakeError(file, LineAt(result.offset), result.description());
        root = document.document_element();
        if (std::string_view(root.name()) != "svg") Fail(root, "a sheet starts with <svg>");
        // Walks the whole tree, so faults outside any sprite are found as well.
        ForEachElement(root, [this](pugi::xml_node node) { Survey(node); });
    }

    std::vector<SpriteSource> Sprites() const {
        std::vector<SpriteSource> sprites;
        for (pugi::xml_node group : root.children("g")) {
            // Either attribute marks a group as a sprite, so one with a box but no id is reported
            // by `ReadSprite` instead of being passed over. Groups with neither are left out.
            if (group.attribute("id") || group.attribute("data-box")) sprites.push_back(ReadSprite(group));
        }
        if (sprites.empty()) Fail(root, "the sheet has no top-level <g id=\"...\" data-box=\"...\">");
        return sprites;
    }

private:
    // Counts the line breaks before the offset: with two of them in front, the line is 3.
    int LineAt(std::ptrdiff_t offset) const {
        const auto end = text.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(text));
        return 1 + static_cast<int>(std::count(text.begin(), end, '\n'));
    }

    [[noreturn]] void Fail(pugi::xml_node node, const std::string& what) const {
        throw BakeError(file, LineAt(node.offset_debug()), what);
    }

    /// Notes ids and styles, and refuses what the SVG renderer would skip without a word.
    void Survey(pugi::xml_node node) {
        const std::string_view name = node.name();
        if (name == "feDropShadow" || name == "image") Fail(node, fmt::format("<{}> cannot be baked", name));
        if (name == "style") styles.push_back(node);
        // In a stylesheet `var()` stands in the text, elsewhere in an attribute.
        bool usesVariable = name == "style" && std::string_view(node.text().get()).find("var(") != name.npos;
        for (pugi::xml_attribute attribute : node.attributes()) {
            usesVariable |= std::string_view(attribute.value()).find("var(") != name.npos;
        }
        if (usesVariable) Fail(node, "var() cannot be baked");
        // If an id occurs twice, `emplace` keeps the first element.
        if (node.attribute("id")) elements.emplace(node.attribute("id").value(), node);
    }

    /// A sprite's own setting, or else the sheet's.
    std::string Setting(pugi::xml_node group, const char* name, const std::string& fallback) const {
        return group.attribute(name).as_string(root.attribute(name).as_string(fallback.c_str()));
    }

    std::array<float, 4> FourNumbers(pugi::xml_node group, const char* name, const std::string& fallback) const {
        std::istringstream in(Setting(group, name, fallback));
        std::array<float, 4> numbers{};
        for (float& number : numbers) in >> number;
        // The stream has failed if there were too few numbers or a word that is none; a further
        // word means too many. Both `1 2 3` and `1 2 3 4 5` are refused.
        if (std::string rest; !in || in >> rest) Fail(group, fmt::format("{} needs four numbers", name));
        return numbers;
    }

    // Reads words such as `1 2:hud`. On a sheet in the folder `items` without `data-pages`, that
    // gives density 1 on the pages of `items` and density 2 on those of `hud`.
    std::vector<SpriteSource::Size> Sizes(pugi::xml_node group) const {
        const std::string pages = Setting(group, "data-pages", file.parent_path().filename().string());
        std::vector<SpriteSource::Size> sizes;
        std::istringstream words(Setting(group, "data-density", "2"));
        for (std::string word; words >> word;) {
            char* rest = nullptr;
            const float density = std::strtof(word.c_str(), &rest);
            // `strtof` gives 0 for a word that does not start with a number, and the negated test
            // catches NaN too. After the number only a colon may follow.
            if (!(density > 0) || (*rest && *rest != ':')) Fail(group, fmt::format("'{}' is no density", word));
            sizes.push_back({density, *rest ? rest + 1 : pages});
            if (!IsPlainName(sizes.back().pages)) Fail(group, "the name of a page group must be one word");
        }
        if (sizes.empty()) Fail(group, "data-density is empty");
        // The index lists a sprite's patches by rising density and takes that order from here.
        std::ranges::sort(sizes, {}, &SpriteSource::Size::density);
        return sizes;
    }

    SpriteSource ReadSprite(pugi::xml_node group) const {
        for (pugi::xml_attribute attribute : group.attributes()) {
            const std::string_view name = attribute.name();
            if (name.starts_with("data-") && !std::ranges::count(kSettings, name)) {
                Fail(group, fmt::format("unknown setting {}", name));
            }
        }
        SpriteSource sprite;
        sprite.name = group.attribute("id").value();
        if (!IsPlainName(sprite.name)) Fail(group, "a sprite needs an id of one word");
        sprite.folder = Setting(group, "data-folder", file.parent_path().filename().string());
        if (!IsPlainName(sprite.folder)) Fail(group, "data-folder must be one word");
        sprite.file = file;
        sprite.line = LineAt(group.offset_debug());
        // The empty fallback fails in `FourNumbers`, so a box must come from the group or the
        // sheet, while a border may be left out.
        sprite.box = FourNumbers(group, "data-box", "");
        sprite.border = FourNumbers(group, "data-border", "0 0 0 0");
        const auto [left, top, right, bottom] = sprite.border;
        if (sprite.box[2] <= 0 || sprite.box[3] <= 0) Fail(group, "data-box needs a width and height above 0");
        // Opposite borders may meet but not overlap: in a box 10 wide, 6 on the left and 5 on the
        // right are refused.
        if (std::ranges::min(sprite.border) < 0 || left + right > sprite.box[2] || top + bottom > sprite.box[3]) {
            Fail(group, "data-border does not fit into data-box");
        }
        sprite.hasGreyTwin = Setting(group, "data-grey", "false") == "true";
        sprite.sizes = Sizes(group);
        sprite.svg = DocumentOf(group, sprite.box);
        return sprite;
    }

    /// Copies whatever `user` refers to into `defs`, and what that refers to in turn.
    void CopyReferences(pugi::xml_node user, pugi::xml_node defs, std::set<std::string>& copied) const {
        ForEachElement(user, [&](pugi::xml_node node) {
            // Finds the references in a stylesheet's text; those in attributes are added below.
            std::vector<std::string> ids = UrlTargets(node.text().get());
            for (pugi::xml_attribute attribute : node.attributes()) {
                const std::string_view value = attribute.value();
                // Matches `href` as well as `xlink:href`.
                if (std::string_view(attribute.name()).ends_with("href") && value.starts_with('#')) {
                    ids.emplace_back(value.substr(1));
                }
                std::ranges::move(UrlTargets(value), std::back_inserter(ids));
            }
            for (const std::string& id : ids) {
                const auto found = elements.find(id);
                if (found == elements.end()) Fail(node, fmt::format("nothing on the sheet has the id '{}'", id));
                // Noting the id before going deeper keeps shared elements from being copied twice
                // and ends the recursion when two elements refer to each other.
                if (!copied.insert(id).second) continue;
                defs.append_copy(found->second);
                CopyReferences(found->second, defs, copied);
            }
        });
    }

    // Builds a document in which the sprite's box is the whole view. It carries the sheet's other
    // root attributes, such as namespaces and inherited fills, then all styles, and only those
    // definitions that the styles or the group refer to.
    std::string DocumentOf(pugi::xml_node group, const std::array<float, 4>& box) const {
        pugi::xml_document single;
        pugi::xml_node svg = single.append_child("svg");
        for (pugi::xml_attribute attribute : root.attributes()) {
            if (!std::ranges::count(kSheetOnly, std::string_view(attribute.name()))) svg.append_copy(attribute);
        }
        svg.append_attribute("viewBox") = fmt::format("{} {} {} {}", box[0], box[1], box[2], box[3]).c_str();
        // Lets the drawing fill the target exactly, even if rounding to whole pixels changes its
        // proportions a little.
        svg.append_attribute("preserveAspectRatio") = "none";

        const pugi::xml_node defs = svg.append_child("defs");
        std::set<std::string> copied;
        for (pugi::xml_node style : styles) {
            svg.append_copy(style);
            CopyReferences(style, defs, copied);
        }
        CopyReferences(group, defs, copied);
        // The group's transform only places it on the sheet; the box is measured in the
        // coordinates inside the group.
        svg.append_copy(group).remove_attribute("transform");

        std::ostringstream out;
        single.save(out, "", pugi::format_raw);
        return out.str();
    }

    const std::string& text;
    const std::filesystem::path& file;
    pugi::xml_document document;
    pugi::xml_node root;
    // These nodes are handles into `document` and own nothing, so they are valid only as long as
    // it is.
    std::vector<pugi::xml_node> styles;
    std::map<std::string, pugi::xml_node> elements;
};

}  // namespace

// The parser keeps references to both arguments, which is why it lives no longer than this call.
// The sprites returned hold copies.
std::vector<SpriteSource> ParseSheet(const std::string& text, const std::filesystem::path& file) {
    return SheetParser(text, file).Sprites();
}
