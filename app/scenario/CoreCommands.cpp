// wait, click, expect, tree, save, prefs, quit.
#include <ostream>

#include "app/scenario/CommandModules.h"
#include "app/scenario/Scenario.h"
#include "game/core/DataManager.h"
#include "platform/engine/Engine.h"

namespace app {

using namespace engine;

namespace {

// Depth-first, two spaces a level, so depth 3 is indented by six. Inactive objects and their
// children are printed as well. The word shown comes from isActive(), whereas the expect command
// asks isLive(), so use expect to check what that command will see.
void PrintTree(std::ostream& out, Node* o, int depth) {
    out << std::string(static_cast<std::size_t>(depth) * 2, ' ') << o->name << " ("
        << (o->isActive() ? "active" : "inactive") << ")";
    if (!o->components().empty()) {
        out << " [";
        bool first = true;
        for (auto& c : o->components()) {
            out << (first ? "" : ", ") << c->TypeName() << (c->enabled() ? "" : " (disabled)");
            first = false;
        }
        out << "]";
    }
    out << "\n";
    for (Node* child : o->children()) PrintTree(out, child, depth + 1);
}

// Uses only the first argument and leaves the count of the rest to the caller. A null result comes
// with error already filled in, so callers return false at once.
Node* Lookup(const std::vector<std::string>& args, std::string& error) {
    if (args.empty()) {
        error = "needs the path of an object";
        return nullptr;
    }
    Node* o = World::Get().FindByPath(args[0]);
    if (!o) error = "no object at " + args[0];
    return o;
}

// The order decides which text is compared: the object's own Text, then its input field, then a
// Text found among its children. The field comes before the children so that its value wins over a
// label below it. With none of them the result is an empty string.
std::string TextOf(Node* o) {
    if (auto* t = o->Get<Text>()) return t->text;
    if (auto* f = o->Get<InputField>()) return f->text;
    if (auto* t = o->FindInChildren<Text>(true)) return t->text;
    return {};
}

}  // namespace

void RegisterCoreCommands(ScenarioCommands& c) {
    c.Add("wait", "wait S: step the game S seconds of clock time",
          [](ScenarioContext& ctx, const std::vector<std::string>& a, std::string& error) {
              float s = 0;
              if (a.size() != 1 || !ParseSeconds(a[0], s)) {
                  error = "wait takes a number of seconds from 0 to 1000000";
                  return false;
              }
              // The stepping is done inside the command, so the next command meets the game as it
              // is after the wait.
              ctx.session.Run(s);
              return true;
          });
    c.Add("click", "click PATH: press the button of the object at PATH",
          [](ScenarioContext&, const std::vector<std::string>& a, std::string& error) {
              Node* o = Lookup(a, error);
              if (!o) return false;
              auto* b = o->Get<Button>();
              if (!b) {
                  error = "the object has no button";
                  return false;
              }
              // The button itself decides whether it can be pressed, and a refused press fails the
              // command, so a script cannot carry on as if the click had happened.
              if (!b->Click()) {
                  error = "the button cannot be pressed now (inactive or not interactable)";
                  return false;
              }
              return true;
          });
    c.Add("expect", "expect PATH active|inactive | expect PATH text \"TEXT\"",
          [](ScenarioContext&, const std::vector<std::string>& a, std::string& error) {
              Node* o = Lookup(a, error);
              if (!o) return false;
              if (a.size() == 2 && (a[1] == "active" || a[1] == "inactive")) {
                  bool want = a[1] == "active";
                  // There are only two states, so on a mismatch the actual one is the opposite of
                  // the wanted one, and the message is built from that.
                  if (o->isLive() != want) {
                      error = std::string("expected ") + a[1] + ", is " +
                              (want ? "inactive" : "active");
                      return false;
                  }
                  return true;
              }
              if (a.size() == 3 && a[1] == "text") {
                  std::string actual = TextOf(o);
                  // The comparison is exact, including case and spaces.
                  if (actual != a[2]) {
                      error = "expected text \"" + a[2] + "\", is \"" + actual + "\"";
                      return false;
                  }
                  return true;
              }
              error = "expect takes PATH active, PATH inactive or PATH text \"TEXT\"";
              return false;
          });
    c.Add("tree", "tree: print the loaded scenes' objects",
          [](ScenarioContext& ctx, const std::vector<std::string>&, std::string&) {
              // Starts at a number that is not expected of a scene, so the first root prints a
              // heading. Later headings appear only when the scene number changes, so roots of one
              // scene share a heading as long as they come one after another.
              int scene = -2;
              for (Node* root : World::Get().Roots()) {
                  if (root->scene() != scene) {
                      scene = root->scene();
                      if (scene == kKeptScene)
                          ctx.out << "[kept across scene loads]\n";
                      else
                          ctx.out << "[scene " << scene << " " << World::Get().ActiveSceneName()
                                  << "]\n";
                  }
                  PrintTree(ctx.out, root, 1);
              }
              return true;
          });
    c.Add("save", "save: print GameData.json",
          [](ScenarioContext& ctx, const std::vector<std::string>&, std::string&) {
              // Reads the file and not the game's data in memory, so changes that have not been
              // written yet do not show. A file that cannot be read prints the placeholder and the
              // command still succeeds.
              auto text = DataFolder::ReadText(DataFolder::PathOf("GameData.json"));
              ctx.out << (text ? *text : std::string("(no GameData.json)")) << "\n";
              return true;
          });
    c.Add("prefs", "prefs: print the preferences",
          [](ScenarioContext& ctx, const std::vector<std::string>&, std::string&) {
              ctx.out << Prefs::Dump() << "\n";
              return true;
          });
    c.Add("quit", "quit: end the scenario",
          [](ScenarioContext& ctx, const std::vector<std::string>&, std::string&) {
              // Only raises a flag in the context; the command itself returns normally and as a
              // success.
              ctx.quit = true;
              return true;
          });
}

}  // namespace app
