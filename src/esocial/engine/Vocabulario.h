#pragma once
// The TX2 key vocabulary of the engine: for each event, every key it accepts,
// the block it belongs to and the element it fills. A key is the layout tag,
// "_" and a number ("dtExm_21"); a block is opened by "INCLUIR" + its name and
// closed by "SALVAR" + its name ("INCLUIREXAME_60" ... "SALVAREXAME_60").
//
// The entries of an event are listed in the order of its schema, so the
// position of the first entry under an element gives that element's place
// among its siblings. Paths are relative to the event element ("evtMonit").

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace zk::esocial {

enum class TipoValor {
    Texto, // trimmed as it comes
    Data, // "YYYY-MM-DD" (a "dd/mm/yyyy" is turned into it)
    Decimal, // "." as decimal separator, whatever the caller's locale
    Documento, // CNPJ or CPF: digits and upper-case letters only
    Obsoleto, // accepted but not emitted (an element of an older layout)
};

// One element of an entry's path: its name as UTF-8 and its place among its
// siblings.
struct Segmento {
    QByteArray nome;
    int ordem = 0;
};

struct EntradaVocabulario {
    QString chave; // the key, or the block's name for a block entry
    QString caminho; // element path from the event element
    TipoValor tipo = TipoValor::Texto;
    QString bloco; // the block the key belongs to (empty: the event itself)
    bool ehBloco = false;
    std::vector<Segmento> segmentos; // the path's elements, set by indexa()
};

struct DefinicaoEvento {
    QString tipo; // "S2220"
    QString leiaute; // "S-2220"
    QString elemento; // "evtMonit"
    QString arquivoEsquema; // "evtMonit.xsd"
    std::vector<EntradaVocabulario> entradas;

    // Lookups built once from the entries.
    // Keys in any case: "DTEXM_21" is "dtExm_21".
    const EntradaVocabulario* chave(QStringView bloco, QStringView chave) const;
    const EntradaVocabulario* blocoDef(QStringView nome) const;
    // The block that holds the key, when the key is known elsewhere.
    std::optional<QString> blocoDaChave(QStringView chave) const;
    // The place of an element among its siblings (schema order).
    int ordem(const QString& caminho) const;

    void indexa();

private:
    QHash<QString, int> m_chaves; // bloco + "|" + lower-case key
    QHash<QString, int> m_blocos; // block name
    QHash<QString, QString> m_blocoDaChave;
    QHash<QString, int> m_ordem; // path and every prefix
};

// The events the engine builds, by their marker ("S2210", "S2220", "S2221",
// "S2240"); null for another.
const DefinicaoEvento* definicaoEvento(const QString& tipo);
QStringList tiposEvento();

} // namespace zk::esocial
