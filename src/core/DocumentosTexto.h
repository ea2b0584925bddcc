#pragma once
// The rich-text document keys: which table, row and blob column each long
// text of the program lives in (standard texts, introductions, annexes,
// bibliography, PGR conclusions and declarations, LTCAT function texts,
// PCMSO additional information, contract texts, agenda notes), and the rules
// every edit of them goes through (the screens call the entry of
// core/screens/EditorDeTextos.h).
//
// They read the row's text and write it back in one transaction; they throw
// zk::Error for an unknown key, a missing row or a failed write.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

namespace zk::data {
class Connection;
class DataSet;
} // namespace zk::data

namespace DocumentosTexto {

// How the routine finds the row of a key.
enum class Linha {
    Chamador,       // the caller's data set row; the caller posts it
    Atual,          // the caller's current row, by its key columns (owned)
    Primeira,       // the table's first row (owned)
    PrimeiraBasico, // the first row, created as "BASICO" when the table is empty
    PorCodigo,      // ID_CODIGO = the code argument
    PorDescricao,   // DESCRICAO = the key itself (bibliography)
    PorCliente,     // ID_CLIENTE = the client argument (declarations)
    ClienteSetor,   // ID_CLIENTE and ID_SETOR of the selected scope group
    Escopo,         // ID_CLIENTE, ID_SETOR and ID_ESCOPO of the selected group
};

struct Definicao {
    QString chave;
    QString tabela;
    QString coluna;         // for "CONTRATO" the variant picks PADRAO1_/PADRAO2_TEXTO_PADRAO
    QString titulo;         // fixed part of the editor's title
    Linha linha;
    QStringList colunasChave; // key columns of the table, fixed here
};

// What the caller knows about the row beyond the four arguments.
struct Contexto {
    int idSetor = 0;   // ClienteSetor, Escopo
    int idEscopo = 0;  // Escopo
    // Key values of the caller's current row (Atual), e.g. {"ID_CODIGO": 7}.
    QVariantMap linha;
    // The caller's data set: its current row gives the key values (Atual) or
    // receives the text (Chamador); it is refreshed after an owned save.
    zk::data::DataSet* dataSet = nullptr;
    // The function's description for the LTCAT titles.
    QString descricao;
};

// The row one call edits, as found.
struct Alvo {
    Definicao def;
    QString coluna;
    QString titulo;
    QVariantMap chaves; // WHERE values; complete also for a row still to insert
    bool existe = false;
    QByteArray conteudo;
};

const QList<Definicao>& definicoes();
std::optional<Definicao> definicao(const QString& chave);

// The five bibliography keys, in the order they are created.
QStringList chavesBibliografia();

// Creates the missing bibliography rows in one transaction; a database error
// is thrown with nothing written.
void garanteBibliografias(zk::data::Connection& c);

// Finds the row and reads its text. Creates the "BASICO" row first for the
// PGR standard texts when their table is empty. Throws zk::Error for an
// unknown key or a row that cannot be found.
Alvo localiza(zk::data::Connection& c, const QString& chave, const QString& variante, int idCliente, int codigo,
              const Contexto& ctx = {});

// True when the stored text holds no text and no picture.
bool textoVazio(const QByteArray& rtf);

// Writes the text into the row (inserting it when it does not exist yet) in
// one transaction; for "INF_SETOR_PCMSO" an empty text deletes the row.
// Throws zk::Error; on failure nothing is written.
void grava(zk::data::Connection& c, const Alvo& alvo, const QByteArray& rtf);

} // namespace DocumentosTexto
