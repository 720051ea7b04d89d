#pragma once
// Makes the footballer templates of the second generation: the installer hook of the templates
// (FootballerTemplate.h) adds the animator on "Animations/Footballer2" and the controller of the
// footballer's kind, NewPlayerController or NewBrankarController, wired to the template's body,
// anchors and shadow; a keeper also gets his four catch zones and his save table. Safe to call
// more than once.
void InstallFootballer2Controllers();
