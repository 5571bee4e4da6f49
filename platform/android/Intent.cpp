/*
 * Implements intents as IntentData behind a JavaObject and describes their class to the registry.
 * Constructors and createChooser make new objects, setters change the data in place and return
 * `self` for chaining, and getters read it back. Extras are a list with one entry per key, a rule
 * that Put keeps. Start in Activity.cpp later reads the action, type and extras to open the share
 * sheet.
 */
#include "platform/android/Intent.h"

namespace android {

// Returns nullptr for a missing key, but a valid pointer to a null value for a key stored with
// null. It points into `extras`, so a later Put may change what it refers to.
const JavaValue* IntentData::Extra(std::string_view key) const {
    for (const auto& [k, v] : extras)
        if (k == key) return &v;
    return nullptr;
}

// Missing, null and non-text extras all come back as an empty string; nothing is converted, so an
// int 5 does not become "5".
std::string IntentData::TextExtra(std::string_view key) const {
    const JavaValue* v = Extra(key);
    const std::string* text = v ? std::get_if<std::string>(v) : nullptr;
    return text ? *text : std::string();
}

// Replaces in place, so a key keeps its first position: putting a=1, b=2, a=3 leaves a=3, b=2.
void IntentData::Put(std::string key, JavaValue value) {
    for (auto& [k, v] : extras)
        if (k == key) {
            v = std::move(value);
            return;
        }
    extras.emplace_back(std::move(key), std::move(value));
}

namespace {

using Args = std::span<const JavaValue>;

IntentData& DataOf(const JavaObject& self) {
    auto* data = self.Native<IntentData>();
    if (!data) throw JavaException("java.lang.IllegalStateException: not an intent");
    return *data;
}

// Null passes the match for a String parameter, so it reaches the bodies and is treated as empty
// text. After setAction(null), getAction therefore returns "" and not null.
std::string TextOrEmpty(const JavaValue& v) {
    const std::string* s = std::get_if<std::string>(&v);
    return s ? *s : std::string();
}

JavaObject NewIntent(IntentData data = {}) {
    return JavaObject::Make(std::string(kIntentClass), std::move(data));
}

// putExtra(String name, value) for each kind of value; like the framework, returns the intent.
JavaMethod PutExtra(JavaType valueType) {
    return {{JavaType::String, valueType}, [](const JavaObject& self, Args a) -> JavaValue {
                // The value keeps its own type; `valueType` serves the overload match alone.
                DataOf(self).Put(TextOrEmpty(a[0]), a[1]);
                return self;
            }};
}

}  // namespace

ClassDefinition IntentClass() {
    ClassDefinition c;
    c.name = std::string(kIntentClass);
    // Activity.cpp checks against these same constants, so an intent built from the static fields
    // is one that Start recognises.
    for (auto [field, value] : {std::pair{"ACTION_SEND", kActionSend},
                                {"ACTION_CHOOSER", kActionChooser},
                                {"EXTRA_SUBJECT", kExtraSubject},
                                {"EXTRA_TEXT", kExtraText},
                                {"EXTRA_INTENT", kExtraIntent},
                                {"EXTRA_TITLE", kExtraTitle}})
        c.staticFields.emplace(field, std::string(value));

    c.constructors.push_back(
        {{}, [](const JavaObject&, Args) -> JavaValue { return NewIntent(); }});
    c.constructors.push_back({{JavaType::String}, [](const JavaObject&, Args a) -> JavaValue {
                                  return NewIntent({.action = TextOrEmpty(a[0])});
                              }});

    c.methods.emplace("setAction", JavaMethod{{JavaType::String},
                                              [](const JavaObject& self, Args a) -> JavaValue {
                                                  DataOf(self).action = TextOrEmpty(a[0]);
                                                  return self;
                                              }});
    c.methods.emplace(
        "setType", JavaMethod{{JavaType::String}, [](const JavaObject& self, Args a) -> JavaValue {
                                  DataOf(self).type = TextOrEmpty(a[0]);
                                  return self;
                              }});
    // There is no float overload, so putExtra with a float ends in NoSuchMethodError. A null takes
    // the String entry, which comes first, and is stored as null.
    for (JavaType t : {JavaType::String, JavaType::Int, JavaType::Boolean, JavaType::Object})
        c.methods.emplace("putExtra", PutExtra(t));
    c.methods.emplace("getAction", JavaMethod{{}, [](const JavaObject& self, Args) -> JavaValue {
                                                  return DataOf(self).action;
                                              }});
    c.methods.emplace("getType", JavaMethod{{}, [](const JavaObject& self, Args) -> JavaValue {
                                                return DataOf(self).type;
                                            }});
    c.methods.emplace(
        "getStringExtra",
        JavaMethod{{JavaType::String}, [](const JavaObject& self, Args a) -> JavaValue {
                       const JavaValue* v = DataOf(self).Extra(TextOrEmpty(a[0]));
                       // An extra of another type reads as null, not as an error: after
                       // putExtra("n", 5), getStringExtra("n") gives null.
                       if (v && std::holds_alternative<std::string>(*v)) return *v;
                       return std::monostate{};
                   }});

    // createChooser(Intent target, CharSequence title): the sheet that lets the user pick an app.
    c.staticMethods.emplace(
        "createChooser",
        JavaMethod{{JavaType::Object, JavaType::String},
                   [](const JavaObject&, Args a) -> JavaValue {
                       const auto* target = std::get_if<JavaObject>(&a[0]);
                       // Covers both a null target and an object that is not an intent.
                       if (!target || !target->Native<IntentData>())
                           throw JavaException(
                               "java.lang.NullPointerException: createChooser needs an intent");
                       IntentData chooser{.action = std::string(kActionChooser)};
                       // The target travels as an object extra under the key where Start looks for
                       // it, and its own action and type stay untouched. A null title is stored as
                       // null, which TextExtra later reads as empty.
                       chooser.Put(std::string(kExtraIntent), *target);
                       chooser.Put(std::string(kExtraTitle), a[1]);
                       return NewIntent(std::move(chooser));
                   }});
    return c;
}

}  // namespace android
