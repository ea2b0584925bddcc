#pragma once
// The operator rights that guard the client registry's maintenance tabs,
// read in one place: the logged-in operator's flag of that name
// (Sessao::Direitos); granted only while no operator is logged in.

#include <QString>

namespace DireitosClientes {

bool direito(const char* flag);

inline bool VerifCNAE() { return direito("VerifCNAE"); }
inline bool VerifSetoresTotal() { return direito("VerifSetoresTotal"); }
inline bool VerifHoldings() { return direito("VerifHoldings"); }
inline bool VerifRepresentantes() { return direito("VerifRepresentantes"); }
inline bool VerifCidades() { return direito("VerifCidades"); }

} // namespace DireitosClientes
