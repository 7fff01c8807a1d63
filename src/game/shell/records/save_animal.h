#pragma once

#include "engine/save/saver.h"
#include "game/animals/kitty_ai.h"
#include "game/creator/colors/mirelo_gradient.h"

namespace mirelo {

struct AnimalData {
    /// Always empty; kept so that the record keeps its shape.
    struct Owner {
        int instanceID = 0;
        void Describe(RecordFields& field) { field("instanceID", instanceID); }
    };

    kitty_AI::Animal_Team team = kitty_AI::Animal_Team::Party;
    std::string animalName;
    int size = 0;
    Vec3 position;
    Quat rotation{0, 0, 0, 0};
    bool hasBeenMet = false;
    Owner owner;
    int item = -1;  ///< the hat
    /// A first colour with no alpha stands for a hat in its own colours.
    MireloGradient gradient;

    void Describe(RecordFields& field);
};

/// Saves one animal that the player has met. It takes part even while the animal is parked.
class SaveAnimal : public Saver {
public:
    std::string RecordData() override;
    void ApplyData(const std::optional<std::string>& data) override;

    void OnEnable() override;
    void OnDisable() override {}
    void OnDestroy() override { Saver::OnDisable(); }

    AnimalData m_data;

private:
    void ApplyHat(const kitty_AI& kitty) const;

    bool registered = false;
};

}  // namespace mirelo
