#pragma once
// Installation settings: the switches and secrets that differ between
// licensed clinics (the "Variante..." settings, database passwords, cipher
// keys, the maker's addresses, web-service addresses and tokens).
//
// One INI file, `Instalacao.ini` in the program folder, or the file named by
// the environment variable ZORVIK_INSTALACAO. Every key has its documented
// default, declared once below; a missing file gives the defaults. Values are
// never logged or shown.

#include <QString>
#include <QVariant>

namespace Instalacao {

// The file in use (for tests and the about box).
QString arquivo();
// Points the settings at another file (tests); empty restores the default.
void usaArquivo(const QString& caminho);
// Re-reads the file on the next access.
void recarrega();

// Raw access for settings declared elsewhere (their unit declares the key and
// default once, next to its accessor).
QString valor(const QString& chave, const QString& padrao);
int valorInt(const QString& chave, int padrao);  // a non-number gives the default
bool valorBool(const QString& chave, bool padrao); // "1", "S", "true", "sim" are true

// Declared settings.
int VarianteSenhaBanco();          // 0, 1 or 2; default 0
QString SenhaBancoPrincipal();     // password of the main connection for the variant
QString SenhaBancoAtualizacao();   // password of the update connection for the variant
QString UsuarioBanco();            // "SYSDBA"
QString EnderecoSite();            // the maker's web address
QString EmailSuporte();            // the maker's support address
// Seconds a write waits for a row another desk holds before it gives up
// with "Os dados estão em uso por outra estação..." (key
// TempoEsperaBloqueio; default 30, 0 does not wait, at most 600).
int TempoEsperaBloqueio();
// The risk agent catalogue raises the agent-number generator to the highest
// agent number when it opens (key AJUSTA_GERADOR_AGENTE; default false).
bool AJUSTA_GERADOR_AGENTE();

} // namespace Instalacao
