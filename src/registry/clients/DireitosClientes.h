#pragma once
// The operator rights that guard the client registry's maintenance tabs,
// read in one place. TDMBase does not carry the Verif flags yet: a flag is
// read from the module's property of that name when one is set, and counts
// as granted while no rights are loaded. Once the flags are members of
// TDMBase, only direito() changes.

#include <QString>

namespace DireitosClientes {

bool direito(const char* flag);

inline bool VerifCNAE() { return direito("VerifCNAE"); }
inline bool VerifSetoresTotal() { return direito("VerifSetoresTotal"); }
inline bool VerifHoldings() { return direito("VerifHoldings"); }
inline bool VerifRepresentantes() { return direito("VerifRepresentantes"); }
inline bool VerifCidades() { return direito("VerifCidades"); }

} // namespace DireitosClientes
