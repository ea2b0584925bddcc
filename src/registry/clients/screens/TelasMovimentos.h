#pragma once
// Registers the screens that move employees between clients and clean the
// registry up (split, transfer, their notices, clean-up, conversion).
void registraTelasMovimentos();
