/*
 * Writes bundles with BundleWriter, opens them with Bundle and checks loading by name, lifetime,
 * error reports and the reading of picture and sound headers. WriteSample produces one good file
 * with an asset of each of four kinds, which the tests open as it is or damage at chosen bytes.
 * The helpers build minimal PNG, JPEG and WAV data by hand, so that sizes and lengths are known in
 * advance. The base fixture's log is used to tell an ordinary null answer from a reported error.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/AssetFile.h"
#include "engine/AudioClip.h"
#include "engine/Bundle.h"
#include "engine/BundleWriter.h"
#include "engine/ComponentRegistry.h"
#include "engine/Files.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "engine/Template.h"
#include "engine/TextAsset.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// A component with one field, enough to show that a template's JSON reaches the node made from it.
class Badge final : public Component {
public:
    std::string caption;
};

// PNG stores its numbers with the highest byte first, unlike WAV and the bundle format, which use
// Le.
std::string Be32(uint32_t v) {
    return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
            static_cast<char>(v)};
}

// Writes the low byte first: Le(16, 2) gives the bytes 10 00 in hex. The width must not exceed 4,
// as a shift of 32 or more on a 32-bit value is undefined.
std::string Le(uint32_t v, int width) {
    std::string out;
    for (int i = 0; i < width; ++i) out.push_back(static_cast<char>(v >> (8 * i)));
    return out;
}

// Only what the header reader needs: signature and IHDR.
std::string PngHeader(uint32_t w, uint32_t h) {
    // The literals are given with their lengths because the last one holds zero bytes, at which a
    // plain C string would end.
    return std::string("\x89PNG\r\n\x1A\n", 8) + Be32(13) + "IHDR" + Be32(w) + Be32(h) +
           std::string("\x08\x06\0\0\0", 5);
}

// SOI, an APP0 segment to skip, then a baseline frame header.
std::string JpegHeader(uint16_t w, uint16_t h) {
    // The segment length of 16 counts its own two bytes, the five of the JFIF mark and nine more.
    // A reader has to use it to step over the segment to the frame header.
    std::string app0 = std::string("\xFF\xE0\x00\x10JFIF\0", 9) + std::string(9, '\0');
    // A frame header holds the height before the width, both with the high byte first.
    std::string sof = std::string("\xFF\xC0\x00\x11\x08", 5) + static_cast<char>(h >> 8) +
                      static_cast<char>(h) + static_cast<char>(w >> 8) + static_cast<char>(w) +
                      std::string(12, '\0');
    return std::string("\xFF\xD8", 2) + app0 + sof;
}

// PCM WAV with an extra chunk before the data.
std::string Wav(uint32_t sampleRate, uint16_t channels, uint32_t dataBytes) {
    // Samples are 16 bits wide, hence two bytes per channel. The length in seconds is the data
    // size divided by this rate.
    uint32_t byteRate = sampleRate * channels * 2;
    std::string fmt = "fmt " + Le(16, 4) + Le(1, 2) + Le(channels, 2) + Le(sampleRate, 4) + Le(byteRate, 4) +
                      Le(channels * 2, 2) + Le(16, 2);
    // Three bytes of content need a pad byte, since RIFF chunks start at even offsets. A reader
    // that skips only the stated size would miss the data chunk.
    std::string list = "LIST" + Le(3, 4) + "abc" + std::string(1, '\0');
    std::string data = "data" + Le(dataBytes, 4) + std::string(dataBytes, '\0');
    // The RIFF size covers what follows it: the four bytes of WAVE and all the chunks.
    return "RIFF" + Le(static_cast<uint32_t>(4 + fmt.size() + list.size() + data.size()), 4) + "WAVE" + fmt +
           list + data;
}

}  // namespace

class BundleFileTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Templates name components by type, so Badge has to be registered before a test loads the
        // Panel template.
        CHIPFALL_REGISTER_COMPONENT(Badge, field("caption", &Badge::caption));
    }

    std::string WriteSample() {
        BundleWriter w("ui/sample");
        // EXPECT is used here because the ASSERT macros can't return from a function that has a
        // result; callers check the opened bundle instead. The entries are added out of name
        // order, which makes the sorting visible.
        EXPECT_TRUE(w.Add("HowTo", AssetKind::Text, "\xEF\xBB\xBFtap two"));
        EXPECT_TRUE(w.Add("ChipRed", AssetKind::Sprite, PngHeader(64, 32)));
        EXPECT_TRUE(w.Add("Pop", AssetKind::Audio, Wav(8000, 1, 4000)));
        EXPECT_TRUE(w.Add("Panel", AssetKind::Template,
                          R"({"root": {"components": [{"type": "Badge", "fields": {"caption": "Go"}}]}})"));
        std::string path = *temp_ / "ui/sample";
        EXPECT_TRUE(w.Write(path));
        return path;
    }
};

TEST_F(BundleFileTest, OpensAndLoadsEveryKindByNameInAnyCase) {
    auto bundle = Bundle::Open(WriteSample());
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(bundle->Name(), "ui/sample");
    EXPECT_EQ(bundle->Names(), (std::vector<std::string>{"ChipRed", "HowTo", "Panel", "Pop"})) << "sorted";
    EXPECT_EQ(bundle->KindOf("PANEL"), AssetKind::Template);

    auto text = bundle->Load<TextAsset>("howto");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->Name(), "HowTo");
    // The text comes without its UTF-8 byte order mark, while bytes() keeps the file's content
    // unchanged.
    EXPECT_EQ(text->text(), "tap two");
    EXPECT_EQ(text->bytes(), "\xEF\xBB\xBFtap two");

    auto sprite = bundle->Load<Sprite>("CHIPRED");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->Width(), 64);
    EXPECT_EQ(sprite->Height(), 32);
    EXPECT_FLOAT_EQ(sprite->PixelsPerUnit(), 100);
    EXPECT_EQ(sprite->Bytes(), PngHeader(64, 32));

    auto clip = bundle->Load<AudioClip>("pop");
    ASSERT_NE(clip, nullptr);
    // 4000 bytes at 8000 samples of 2 bytes a second make 0.25 s.
    EXPECT_DOUBLE_EQ(clip->Length(), 0.25);

    auto panel = bundle->Load<Template>("Panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->IsTemplate());
    Node* node = panel->Instantiate();
    // The template gives its root no name, so the node takes that of the asset.
    EXPECT_EQ(node->Name(), "Panel");
    EXPECT_EQ(node->GetComponent<Badge>()->caption, "Go");

    EXPECT_EQ(bundle->Load("howTO"), text) << "parsed once, kept while open";
    EXPECT_EQ(log_->Count(LogLevel::Error), 0u);
}

TEST_F(BundleFileTest, AbsentNameOrAnotherKindGivesNull) {
    auto bundle = Bundle::Open(WriteSample());
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(bundle->Load("Missing"), nullptr);
    EXPECT_EQ(bundle->Load<Sprite>("HowTo"), nullptr);
    EXPECT_EQ(bundle->Load<Template>("ChipRed"), nullptr);
    EXPECT_NE(bundle->Load<TextAsset>("HowTo"), nullptr) << "a wrong-kind request doesn't spoil the asset";
    // Asking for an absent name or for the wrong kind is an ordinary question, answered by null
    // without an error in the log.
    EXPECT_EQ(log_->Count(LogLevel::Error), 0u);
}

TEST_F(BundleFileTest, LoadedAssetsOutliveUnload) {
    auto bundle = Bundle::Open(WriteSample());
    ASSERT_NE(bundle, nullptr);
    auto text = bundle->Load<TextAsset>("HowTo");
    auto panel = bundle->Load<Template>("Panel");
    // The returned shared pointer dies at the end of this line, so only the bundle's cache keeps
    // the asset alive until Unload.
    std::weak_ptr<Asset> unheld = bundle->Load("Pop");
    bundle->Unload();
    EXPECT_FALSE(bundle->IsLoaded());
    EXPECT_TRUE(unheld.expired()) << "the bundle let go of its cache";
    EXPECT_EQ(text->text(), "tap two");
    EXPECT_EQ(panel->Instantiate()->GetComponent<Badge>()->caption, "Go");
    EXPECT_EQ(bundle->Load("HowTo"), nullptr);
    EXPECT_TRUE(log_->Contains("Bundle ui/sample is unloaded; can't load HowTo"));
    // Even without the bundle object the text can still be read, so an asset can't depend on
    // memory owned by the bundle.
    bundle.reset();
    EXPECT_EQ(text->bytes(), "\xEF\xBB\xBFtap two");
}

TEST_F(BundleFileTest, CorruptFilesAreRefusedWithTheReason) {
    const std::string good = *Files::ReadBytes(WriteSample());
    // Replaces four bytes in place and keeps the file's length, so a case damages just the one
    // field.
    auto withU32 = [&](size_t at, uint32_t v) { return good.substr(0, at) + Le(v, 4) + good.substr(at + 4); };
    // The first entry's offset field: header, bundle name, then the entry's name length, name and kind.
    const size_t firstOffset =
        16 + 2 + std::string("ui/sample").size() + 2 + std::string("ChipRed").size() + 1;
    struct Case {
        std::string bytes;
        std::string why;
    };
    // Bytes 4, 8 and 12 hold the version, the size of the index and the number of entries. The
    // sample has four: claiming 5 runs past the index, and claiming 3 leaves part of it unread. An
    // offset of 3 points into the header, and cutting the last byte hits Pop, the last entry.
    const Case cases[] = {
        {"", "shorter than its header"},
        {"XXXX" + good.substr(4), "not a bundle (bad magic)"},
        {withU32(4, 9), "unsupported format version 9"},
        {good.substr(0, 40), "truncated index"},
        {withU32(8, 1u << 30), "truncated index"},
        {withU32(12, 5), "truncated index"},
        {withU32(12, 3), "the index is longer than its entries"},
        {withU32(firstOffset, 3), "entry ChipRed lies outside the file"},
        {good.substr(0, good.size() - 1), "entry Pop lies outside the file"},
    };
    for (const Case& c : cases) {
        const std::string path = *temp_ / "bad";
        ASSERT_TRUE(Files::WriteBytesAtomic(path, c.bytes));
        // Cleared for each case, so the comparison proves that exactly one error was logged and
        // that it gives this reason.
        log_->Clear();
        EXPECT_EQ(Bundle::Open(path), nullptr) << c.why;
        EXPECT_EQ(log_->Texts(LogLevel::Error),
                  (std::vector<std::string>{"Bundle " + path + " is corrupt: " + c.why}));
    }
    log_->Clear();
    EXPECT_EQ(Bundle::Open(*temp_ / "none"), nullptr);
    EXPECT_TRUE(log_->Contains("Bundle " + (*temp_ / "none") + " can't be opened"));
}

TEST_F(BundleFileTest, BrokenAssetInsideIsLoggedAndGivesNull) {
    BundleWriter w("broken");
    ASSERT_TRUE(w.Add("Panel", AssetKind::Template, R"({"root": {"components": [{"type": "Nope"}]}})"));
    ASSERT_TRUE(w.Add("Pic", AssetKind::Sprite, "not a picture"));
    ASSERT_TRUE(w.Write(*temp_ / "broken"));
    auto bundle = Bundle::Open(*temp_ / "broken");
    // Opening succeeds because it checks the index and not the contents; a broken asset shows up
    // when it is loaded.
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(bundle->Load("Panel"), nullptr);
    EXPECT_EQ(bundle->Load("Pic"), nullptr);
    EXPECT_EQ(log_->Texts(LogLevel::Error),
              (std::vector<std::string>{
                  "Bundle broken: Panel can't be loaded: unknown component type 'Nope' on node 'Panel'",
                  "Bundle broken: Pic can't be loaded: not a PNG or JPEG image with a readable size"}));
}

TEST_F(BundleFileTest, WriterRefusesTakenNamesAndIgnoresAddOrder) {
    BundleWriter a("b"), b("b");
    std::string error;
    ASSERT_TRUE(a.Add("One", AssetKind::Text, "1"));
    // Names clash without regard to case and across kinds. The refused entry must leave no trace,
    // since the bytes are compared with those of a writer that saw only the two valid ones.
    EXPECT_FALSE(a.Add("ONE", AssetKind::Sprite, "x", &error));
    EXPECT_EQ(error, "the asset name ONE is taken by One");
    EXPECT_FALSE(a.Add("", AssetKind::Text, "x", &error));
    ASSERT_TRUE(a.Add("two", AssetKind::Text, "2"));
    ASSERT_TRUE(b.Add("two", AssetKind::Text, "2"));
    ASSERT_TRUE(b.Add("One", AssetKind::Text, "1"));
    EXPECT_EQ(a.Bytes(), b.Bytes());
}

TEST_F(BundleFileTest, PictureAndSoundHeadersAreRead) {
    struct Case {
        std::string bytes;
        int width, height;
    };
    // A width of 0 marks input that must be refused. The PNG cut at 20 bytes ends after its width,
    // and the last JPEG reaches its scan data before any frame header has given a size.
    const Case pictures[] = {
        {PngHeader(300, 200), 300, 200},
        {JpegHeader(640, 480), 640, 480},
        {std::string("\xFF\xD8\xFF\xFF", 4) + JpegHeader(7, 9).substr(2), 7, 9},  // fill byte before a marker
        {PngHeader(0, 5), 0, 0},
        {PngHeader(3, 4).substr(0, 20), 0, 0},
        {std::string("\xFF\xD8\xFF\xDA", 4), 0, 0},
    };
    for (const Case& c : pictures) {
        std::string error;
        auto s = Sprite::FromBytes("s", c.bytes, error);
        if (c.width == 0) {
            EXPECT_EQ(s, nullptr);
            continue;
        }
        ASSERT_NE(s, nullptr) << error;
        EXPECT_EQ(s->Width(), c.width);
        EXPECT_EQ(s->Height(), c.height);
    }
    // Two channels of 16 bits at 44100 Hz take 44100 * 4 bytes a second. In these files the data
    // chunk begins at byte 48 and its samples at byte 56, so a cut at 50 leaves no usable chunk.
    // The next file keeps 1600 of its bytes, which at 16000 a second is 0.1 s, so the bytes
    // present count and not the stated size.
    EXPECT_DOUBLE_EQ(AudioClip("a", Wav(44100, 2, 44100 * 4)).Length(), 1.0);
    EXPECT_DOUBLE_EQ(AudioClip("a", Wav(8000, 1, 8000).substr(0, 50)).Length(), 0) << "no data chunk";
    EXPECT_DOUBLE_EQ(AudioClip("a", Wav(8000, 1, 8000).substr(0, 56 + 1600)).Length(), 0.1)
        << "truncated data";
    EXPECT_DOUBLE_EQ(AudioClip("a", "ID3 mp3 bytes").Length(), 0);
}

TEST_F(BundleFileTest, LooseFilesLoadByExtension) {
    struct Case {
        const char* file;
        std::string bytes;
        AssetKind kind;
    };
    // The extension alone picks the kind, in upper or lower case, and JSON files count as text.
    const Case cases[] = {
        {"Levels/Level1.json", "{}", AssetKind::Text},
        {"Texture/Chip.PNG", PngHeader(2, 2), AssetKind::Sprite},
        {"Audio/Tap.ogg", "OggS", AssetKind::Audio},
        {"Panels/Card.tpl", R"({"root": {}})", AssetKind::Template},
    };
    for (const Case& c : cases) {
        const std::string path = *temp_ / c.file;
        ASSERT_TRUE(Files::WriteBytesAtomic(path, c.bytes));
        auto asset = LoadLooseAsset(path);
        ASSERT_NE(asset, nullptr) << c.file;
        EXPECT_EQ(asset->Kind(), c.kind) << c.file;
        EXPECT_EQ(asset->Name(), AssetNameOfFile(c.file));
    }
    // A missing file gives null in silence, whereas an existing file with an unknown extension is
    // reported as an error.
    EXPECT_EQ(LoadLooseAsset(*temp_ / "Missing.txt"), nullptr);
    EXPECT_EQ(log_->Count(LogLevel::Error), 0u) << "a missing file is an answer";
    ASSERT_TRUE(Files::WriteTextAtomic(*temp_ / "notes.doc", "x"));
    EXPECT_EQ(LoadLooseAsset(*temp_ / "notes.doc"), nullptr);
    EXPECT_TRUE(log_->Contains("Asset " + (*temp_ / "notes.doc") + " has no known asset kind (extension)"));
}
