#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vexa::testserver
{

// What a connection is to do with one API request, decided before any byte is written.
struct PlannedReply
{
    int Status = 200;
    std::string ContentType = "application/json";
    std::string Body;
    std::chrono::milliseconds Delay{0};
    bool Drop = false;
};

// One encoded frame to send on a socket after Delay.
struct PlannedFrame
{
    std::shared_ptr<const std::vector<std::uint8_t>> Bytes;
    std::chrono::milliseconds Delay{0};
};

}  // namespace vexa::testserver
