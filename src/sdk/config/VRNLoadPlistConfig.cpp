/*
 * Turns property-list text into a flat list of key and value pairs. Callers give either a file
 * name and region or a ready path; both routes end in one shared reader that loads the text and
 * hands it to PairsFromText. There the text is parsed, the root is checked and PairValue converts
 * each entry. A failed read or parse is logged here and comes back as an empty list, so by the
 * result alone a caller cannot tell it from an empty dictionary.
 */
#include "sdk/config/VRNLoadPlistConfig.h"

#include <optional>

#include "platform/plist/PlistXmlReader.h"
#include "sdk/config/VRNDebugger.h"
#include "sdk/config/VRNFileTools.h"

namespace hh::Varno {
namespace {

std::vector<PlayerPrefPair> ReadList(std::string_view path) {
    std::string reason;
    // Lets the failure branch tell an absent file from one that could not be read; only the second
    // log line carries a reason.
    bool missing = false;
    std::optional<std::string> text = VRNFileTools::ReadPackedFile(path, reason, &missing);
    if (!text) {
        if (missing)
            VRNDebugger::LogError(std::string(path) + " Not Exist!");
        else
            VRNDebugger::LogError(std::string(path) + " cannot be read: " + reason);
        return {};
    }
    return VRNLoadPlistConfig::PairsFromText(*text, path);
}

// The pair value of an entry; false for arrays and dictionaries, which pairs cannot hold.
bool PairValue(const PlistValue& entry, VRNValue& out) {
    struct Visitor {
        VRNValue& out;
        bool operator()(const std::string& text) {
            out = text;
            return true;
        }
        bool operator()(int64_t number) {
            // Stays 64-bit however small the number is, so code that reads the pair must look for
            // int64_t, not int32_t.
            out = number;
            return true;
        }
        bool operator()(double number) {
            // Precision can be lost here: a real of 16777217 is stored as 16777216, the nearest
            // single-precision value.
            out = static_cast<float>(number);
            return true;
        }
        bool operator()(bool flag) {
            out = flag;
            return true;
        }
        bool operator()(const PlistDate& date) {
            out = date.iso8601;
            return true;
        }
        bool operator()(const PlistData& data) {
            out = data.bytes;
            return true;
        }
        // Returning false leaves out untouched, and PairsFromText then drops the pair it had
        // prepared.
        bool operator()(const PlistValue::Array&) { return false; }
        bool operator()(const PlistValue::Dict&) { return false; }
    };
    return std::visit(Visitor{out}, entry.value);
}

}  // namespace

std::string VRNLoadPlistConfig::resourcePath() {
    return VRNFileTools::ApplicationDataPath();
}

std::vector<PlayerPrefPair> VRNLoadPlistConfig::GetVarnoConfig(std::string_view file,
                                                               std::string_view region) {
    // For file vrn_config and region CN this gives the data path followed by
    // /Configs/CN/vrn_config.plist.
    std::string path = resourcePath() + "/Configs/" + std::string(region) + "/" +
                       std::string(file) + std::string(extraStr);
    return GetAllFromPlist(path);
}

std::vector<PlayerPrefPair> VRNLoadPlistConfig::GetAllFromPlist(std::string_view configPath) {
    return ReadList(configPath);
}

std::vector<PlayerPrefPair> VRNLoadPlistConfig::GetAllFromXML(std::string_view configPath) {
    return ReadList(std::string(configPath) + ".xml");
}

std::vector<PlayerPrefPair> VRNLoadPlistConfig::PairsFromText(std::string_view text,
                                                              std::string_view source) {
    PlistParse parse = PlistXmlReader::Parse(text);
    if (!parse) {
        VRNDebugger::LogError(std::string(source) + ": not a property list: " + parse.error);
        return {};
    }
    const auto* root = std::get_if<PlistValue::Dict>(&parse.value->value);
    if (root == nullptr) {
        VRNDebugger::LogError(std::string(source) + ": the property list holds a <" +
                              parse.value->KindName() + ">, not a dictionary");
        return {};
    }
    std::vector<PlayerPrefPair> pairs;
    pairs.reserve(root->size());
    for (const auto& [key, entry] : *root) {
        PlayerPrefPair pair{key, {}};
        if (PairValue(entry, pair.Value))
            pairs.push_back(std::move(pair));
        else
            VRNDebugger::LogWarning(std::string(source) + ": " + key + " holds a <" +
                                    entry.KindName() + ">, which a setting cannot take; skipped");
    }
    return pairs;
}

}  // namespace hh::Varno
