/*
 * Reads the motif lists from a Lua file and looks motifs up by category and slot. The first call
 * of Motifs does the reading, and later calls share the same constant lists.
 */
#include "game/creator/colors/motifs.h"

#include "engine/core/index.h"
#include "engine/render/texture.h"
#include "engine/script/data.h"

namespace mirelo {
namespace {

DesignTexture ReadMotif(const Data& row) {
    return {.image = "motifs/" + row[0].Text(),
            .unlocked = row["free"].Bool(false),
            .itemID = row["item"].Int(-1),
            .name = row["name"].Text(""),
            .quest = row["quest"].Text(""),
            .unlockScore = row["friendship"].Float(0),
            .animal_Type = row["kind"].Int(0)};
}

MotifLists ReadMotifs() {
    const Data file = Data::Load("motifs.lua");
    MotifLists lists;
    // A category's number is also its place in the file, so the enum and the file must keep the
    // same order.
    for (int category = 0; category < kMotifCategories; ++category)
        for (const Data& row : file[category].Items()) lists[category].push_back(ReadMotif(row));
    return lists;
}

}  // namespace

TexturePtr DesignTexture::texture() const {
    return Texture::Load(image);
}

std::string DesignTexture::NameField() const {
    // "motifs/star" gives "Motif star"; without a slash, rfind's npos plus 1 wraps to 0 and the
    // whole name is kept.
    return "Motif " + image.substr(image.rfind('/') + 1);
}

const MotifLists& Motifs() {
    static const MotifLists lists = ReadMotifs();
    return lists;
}

const DesignTexture& MotifAt(int category, int slot) {
    const MotifLists& lists = Motifs();
    const bool listed = category >= 0 && category < kMotifCategories && HasIndex(lists[category], slot);
    // The fallback needs at least one motif in the first category.
    return listed ? lists[category][slot] : lists.front().front();
}

}  // namespace mirelo
