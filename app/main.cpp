// The pitchwise executable: command line, then the game.
#include "game/content/Database.h"
#include "game/scenes/GameApp.h"
#include "game/scenes/GameCommandLine.h"

// Maps the command line to an exit code: the parser's own when it declines to run, 2 without
// assets, otherwise the content checks' or the game's.
int main(int argc, char** argv) {
  GameOptions options;
  CommandLineResult cli = ParseGameCommandLine(argc, argv, options);
  if (!cli.run) return cli.exitCode;
  if (!AssetsFolderFound()) return 2;
  if (cli.checkContent) return CheckContent() != 0 ? 1 : CheckMiniGameContent();
  return RunGame(options);
}
