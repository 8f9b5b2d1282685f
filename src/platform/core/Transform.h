#pragma once



namespace vexa::platform
{

class GameObject;

// Placeholder until the full transform lands.
class Transform
{
public:
    explicit Transform(GameObject& owner)
        : _owner(&owner)
    {
    }
    GameObject& GetGameObject() const { return *_owner; }

    struct WorldPlacement
    {
    };
    WorldPlacement GetWorldPlacement() const { return {}; }
    void SetWorldPlacement(const WorldPlacement&) {}
    // Copies position, rotation and scale as local values; used when instantiating.
    void CopyLocalFrom(const Transform&) {}

private:
    GameObject* _owner;
};

}  // namespace vexa::platform
