#pragma once

#include <functional>
#include <string>

namespace vexa::platform
{

struct ShareContent
{
    std::string Text;
    std::string Link;
};

enum class ShareResult
{
    Shared,
    Cancelled,
};

// The platform's share sheet.
class IShareSheet
{
public:
    virtual ~IShareSheet() = default;

    virtual void Share(const ShareContent& content, std::function<void(ShareResult)> onCompleted) = 0;
};

}  // namespace vexa::platform
