#pragma once
// Whether the toolkit will find a display to show windows on, asked before it is started: the
// toolkit itself only complains in English and ends the process.

// An X server that takes a connection ($DISPLAY), or a Wayland compositor's socket.
bool CanOpenDisplay();
