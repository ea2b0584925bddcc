#pragma once
// The installation variants the printouts follow (core/Instalacao.h, key
// VariantesInstalacao): the codes switched on for this clinic, "Variante01"
// to "Variante36", separated by ";" or blanks. An entry "<code>:<ids>" binds
// the variant to the clients listed, their ids separated by "/"
// ("Variante14:12/40"); an entry without ids applies to every client. No
// commas: the settings file would read the value as a list. Codes are
// compared without regard to case; the empty default switches nothing on.

namespace VariantesInstalacao {

// The variant `numero` (7 for "Variante07") is on, for any client.
bool ativa(int numero);
// The variant is on and, when it is bound to clients, `idCliente` is one of them.
bool ativaPara(int numero, int idCliente);

} // namespace VariantesInstalacao
