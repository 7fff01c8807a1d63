#pragma once

#include <vector>

#include "engine/save/saver.h"
#include "game/layers.h"

namespace mirelo {

class FurnitureColors;
class GrassFlattener;
class OffMeshLink;
class PickUpItem;

/// Three lists with an entry for each piece; poses are in the world.
struct FurnitureData {
    std::vector<int> furnitureItems;
    std::vector<Vec3> position;
    std::vector<Quat> rotation;

    void Describe(RecordFields& field);
};

/// One kind of furniture, with an entry in each list for each of its colour groups.
struct FurnitureColorHolder {
    int itemID = -1;
    std::vector<Color> colors;
    std::vector<Vec2> uvs;  ///< palette texels
    std::vector<bool> modified;

    void Describe(RecordFields& field);
};

struct FurnitureColorData {
    std::vector<FurnitureColorHolder> furnitures;

    void Describe(RecordFields& field) { field("furnitures", furnitures); }
};

/// Saves the colours of every kind of furniture. They are applied once in a scene's life.
class SaveFurnitureColors : public Saver {
public:
    std::string RecordData() override;
    void ApplyData(const std::optional<std::string>& data) override;

    Ref<FurnitureColors> furnitureColors;
};

/// Saves the furniture of the area on whose root it stands. Without a record the area keeps what it starts with.
class SaveFurniture : public Saver {
public:
    std::string RecordData() override;
    void ApplyData(const std::optional<std::string>& data) override;

    void OnFirstFrame() override;

    Ref<SaveFurnitureColors> saveColors;
    Ref<FurnitureColors> furnitureColors;
    Ref<OffMeshLink> cafeLink;
    Ref<GrassFlattener> grass;
    bool yard = false;
    LayerMask ground = layer::kScenery;  ///< what pieces stand on

private:
    std::vector<PickUpItem*> Pieces() const;
    void RemovePieces();
    void Spawn(const FurnitureData& record);
    /// Colours and combines the pieces, and flattens the grass under them.
    void Settle();
    void LoadColors();
    void UpdateNav();
    void UpdateGrass();

    bool settled = false;
};

}  // namespace mirelo
