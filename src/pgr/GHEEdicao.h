#pragma once
// Rules of the exposure-group editor (TfrmPgr_LancFuncoes): the GHE's
// EPIs with their CA, EPCs and work instruments (each item once; none
// before the GHE has a hazard row, for the lists are keyed by it), the three
// photos kept as JPEG, and the confirmation writing the description, texts
// and the function set in one transaction. Every write refuses a revision
// that is not the client's latest.

#include "pgr/DMPGR.h"
#include "platform/data/ListCheck.h"

#include <QImage>
#include <QList>
#include <QString>

#include <array>
#include <optional>

namespace zk::data {
class Connection;
}

namespace GHEEdicao {

using PGR::GHE;

enum class Tipo { EPI, EPC, Instrumento };

// "É preciso lançar pelo menos um perigo/risco para lançar EPIs." and the
// others: the refusal of an item on a GHE without hazard rows.
QString semPerigo(Tipo t);
// "EPI Já lançado.", "EPC Já lançado.", "Inst. Trab. Já lançado."
QString jaLancado(Tipo t);

bool temPerigos(zk::data::Connection& c, const GHE& g);

// Adds the item (the CA only for an EPI; an empty one is kept empty).
void incluiItem(zk::data::Connection& c, const GHE& g, Tipo t, int id, const QString& ca = {});
void eliminaItem(zk::data::Connection& c, const GHE& g, Tipo t, int id);
// Every work instrument of the GHE's sector not yet in it; returns how many.
int incluiTodosInstrumentos(zk::data::Connection& c, const GHE& g);
void eliminaTodosInstrumentos(zk::data::Connection& c, const GHE& g);
struct Item {
    int codigo = 0;
    QString descricao;
    QString ca;
};
// The catalogue of a kind (for an EPI the CA is CA_ESOCIAL) whose
// description contains `filtro` (letter case ignored), by description; the
// instruments are those of the GHE's sector.
QList<Item> catalogo(zk::data::Connection& c, const GHE& g, Tipo t, const QString& filtro = {});
// The items of the GHE with their descriptions, by description.
QList<Item> lancados(zk::data::Connection& c, const GHE& g, Tipo t);
// The item codes of the GHE.
QList<int> itens(zk::data::Connection& c, const GHE& g, Tipo t);

// Photo slots 0..2 (FOTO, FOTO1, FOTO2): written at once, re-encoded as
// JPEG; a null image empties the slot.
void gravaFoto(zk::data::Connection& c, const GHE& g, int slot, const QImage& imagem);
QImage foto(zk::data::Connection& c, const GHE& g, int slot);

struct Funcao {
    int codigo = 0;
    QString descricao;
    bool marcada = false;
};
// The client's active functions by name, ticked when the GHE has them.
QList<Funcao> funcoes(zk::data::Connection& c, const GHE& g);

// The sector picker of a new GHE: the description of a sector the client
// has in use (the inventory lists only those), nothing for any other code.
std::optional<QString> descricaoSetor(zk::data::Connection& c, int idCliente, int codigo);
// "Favor informar o Setor" for no code, "Setor não cadastrado" for a code
// the client has not in use: a GHE there would never be listed.
void validaSetor(zk::data::Connection& c, int idCliente, int codigo);

inline constexpr int kTamanhoDescricao = 100;

struct Dados {
    QString descricao;
    QString informacoes, obsMapa;
    std::array<QString, 3> titulos;
};
// What the editor loaded: the GHE row's texts and its function rows, which
// the confirmation compares with the database before it writes.
struct Carregado {
    QVariantMap linha;
    zk::data::LoadedList funcoes;
};
// The GHE's stored description, texts and titles, and (when asked) what was
// loaded for the check against another desk's change.
Dados carrega(zk::data::Connection& c, const GHE& g, Carregado* carregado = nullptr);
// "Descrição do GHE não informado !!!" (DESCRICAO), a description over 100
// characters (DESCRICAO), "Favor selecionar pelo menos uma função !!!"; the
// first refusal names the other fields still missing.
void valida(const Dados& d, const QList<int>& funcoes);
// Checks, then rewrites the function set and the GHE's texts. Refuses with
// zk::ConflictError, writing nothing, when the texts or the function set
// stored now differ from `carregado` (another desk confirmed meanwhile) or
// the GHE is gone.
void confirma(
    zk::data::Connection& c, const GHE& g, const Dados& d, const QList<int>& funcoes, const Carregado& carregado);

} // namespace GHEEdicao
