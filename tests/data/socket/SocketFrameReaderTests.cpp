#include "data/socket/SocketFrameReader.h"

#include <gtest/gtest.h>
#include <msgpack.hpp>

#include <cstdint>
#include <limits>
#include <vector>

namespace vexa::game::testing
{
namespace
{
using Bytes = std::vector<std::uint8_t>;

// A known message followed by an element of every MessagePack kind: the elements after a message's
// members are never read, but the frame holds them all.
Bytes FrameOfEveryKind()
{
    msgpack::sbuffer buffer;
    msgpack::packer<msgpack::sbuffer> packer(buffer);
    packer.pack_array(14);
    packer.pack(15);
    packer.pack(1.5);
    packer.pack_nil();
    packer.pack_true();
    packer.pack(-5);
    packer.pack(std::numeric_limits<std::int64_t>::min());
    packer.pack(std::numeric_limits<std::uint64_t>::max());
    packer.pack_float(0.25f);
    packer.pack(std::string("Zoë"));
    packer.pack_bin(2);
    packer.pack_bin_body("\x01\x02", 2);
    packer.pack_ext(2, 7);
    packer.pack_ext_body("ab", 2);
    packer.pack_array(2);
    packer.pack(1);
    packer.pack_array(1);
    packer.pack(2);
    packer.pack_map(1);
    packer.pack(std::string("k"));
    packer.pack_false();
    packer.pack_array(0);
    return Bytes(buffer.data(), buffer.data() + buffer.size());
}

// The reader keeps its decoder from frame to frame: what it gives is what msgpack-cxx's own unpack gives,
// with texts, binaries and extensions left in the frame rather than copied, also after refusals.
TEST(SocketFrameReaderTest, AFrameReadsAsMsgpackCxxUnpacksItWithItsTextsLeftInTheFrame)
{
    const Bytes frame = FrameOfEveryKind();
    const msgpack::object_handle expected =
        msgpack::unpack(reinterpret_cast<const char*>(frame.data()), frame.size());
    SocketFrameReader reader;
    for (const Bytes& refused :
         {Bytes{0x93, 0x0f, 0xcb}, Bytes{0x91, 0x91, 0x91, 0x91, 0x91, 0x91, 0x91, 0x91, 0x91, 0x91, 0x0f}})
    {
        ASSERT_TRUE(reader.Read(frame)) << reader.Error();
        ASSERT_EQ(reader.ElementCount(), expected->via.array.size);
        for (std::size_t index = 0; index < reader.ElementCount(); ++index)
            EXPECT_EQ(reader.Elements()[index], expected->via.array.ptr[index]) << "element " << index;
        const auto* begin = reinterpret_cast<const char*>(frame.data());
        const auto inFrame = [&](const char* pointer) {
            return pointer >= begin && pointer < begin + frame.size();
        };
        EXPECT_TRUE(inFrame(reader.Elements()[8].via.str.ptr));
        EXPECT_TRUE(inFrame(reader.Elements()[9].via.bin.ptr));
        EXPECT_TRUE(inFrame(reader.Elements()[10].via.ext.ptr));
        EXPECT_FALSE(reader.Read(refused));
    }
}

}  // namespace
}  // namespace vexa::game::testing
