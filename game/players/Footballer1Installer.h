#pragma once
// Makes the footballer templates of the first generation: the animator on
// "Animations/Footballer1", the steering component PlayerMovement and the controller
// PlayerController with its turns and speed curve ("Animations/Footballer1Procedural"), wired to
// the template's body, anchors and shadow. Safe to call more than once.
void InstallFootballer1Controllers();
