#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace vexa::game::race::logic
{

// One server frame read as a MessagePack array, for code that looks at a few of its elements without
// reading it as its message (the race loop reads every message once, through its message reader).
// Every accessor throws std::invalid_argument when the frame is no array, is too short or holds another
// type at that place.
class RaceFrame
{
public:
    explicit RaceFrame(const std::vector<std::uint8_t>& bytes);
    ~RaceFrame();
    RaceFrame(const RaceFrame&) = delete;
    RaceFrame& operator=(const RaceFrame&) = delete;

    double Double(std::size_t index) const;
    std::int32_t Int(std::size_t index) const;
    bool Bool(std::size_t index) const;
    std::vector<std::uint32_t> UIntArray(std::size_t index) const;

private:
    struct Unpacked;
    std::unique_ptr<Unpacked> _unpacked;
};

}  // namespace vexa::game::race::logic
