// pitchwise-savetool dump FILE | check FILE
//   dump:  prints the stream as a JSON tree of records (no classes bound); exit 2 when damaged.
//   check: says whether the game would load the file; exit 0 yes, 1 no, 2 unreadable.
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>

#include "SaveCatalog.h"
#include "engine/core/DumpJson.h"
#include "engine/nrbf/Document.h"
#include "engine/nrbf/DocumentJson.h"
#include "engine/storage/AtomicFile.h"
#include "game/core/Core.h"

namespace {

int Usage() {
  std::cerr << "usage: pitchwise-savetool dump FILE\n"
               "       pitchwise-savetool check FILE\n";
  return 64;
}

// Every class of the game's own in the stream must come from the game's library.
bool LibrariesAreTheGames(const pw::nrbf::Document& doc, std::string& error) {
  for (const auto& lib : doc.libraries)
    if (lib.name != Core::SaveLibraryName) {
      error = "classes from library \"" + lib.name + "\", which holds none of the game's save classes";
      return false;
    }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return Usage();
  const std::string cmd = argv[1];
  const std::filesystem::path file = argv[2];
  if (cmd != "dump" && cmd != "check") return Usage();

  std::string bytes;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec) || !pw::ReadWholeFile(file, bytes)) {
    std::cerr << file.string() << ": cannot read the file\n";
    return 2;
  }
  pw::nrbf::Document doc;
  std::string error;
  if (!pw::nrbf::ParseDocument(bytes, doc, &error)) {
    std::cerr << file.string() << ": damaged stream: " << error << "\n";
    return 2;
  }
  if (cmd == "dump") {
    std::cout << pw::DumpJson(pw::nrbf::ToJson(doc), 2) << "\n";
    return 0;
  }
  bool ok = pw::nrbf::CheckAcyclic(doc, &error) && LibrariesAreTheGames(doc, error);
  auto fn = ok ? savetool::FindCheck(file.filename().string()) : nullptr;
  if (ok && fn) ok = fn(doc, error);
  if (!ok) {
    std::cout << file.string() << ": the game would not load it: " << error << "\n";
    return 1;
  }
  if (fn) std::cout << file.string() << ": the game would load it\n";
  else
    std::cout << file.string() << ": well-formed stream of the game's library; no save type is known for this "
                                  "file name, so its classes were not bound\n";
  return 0;
}
