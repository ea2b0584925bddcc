#pragma once
// Rules of a GHE's quantitative measurements (PGR_AVALIACOES): the list the
// GHE editor shows, a new measurement with its placeholder place and the
// instrument and method defaults of PARAMETROS_GERAIS (filled with the
// built-in texts where empty), the entry form's row with its save, the
// deletion, and the move of measurements to another GHE of the revision.
// The values are typed as text; nothing is computed from them. A new
// measurement needs a hazard row in the GHE, as its EPIs do. Every write
// refuses a revision that is not the client's latest.

#include "pgr/DMPGR.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace zk::data {
class Connection;
class DataSet;
}

namespace AvaliacoesPGR {

using PGR::GHE;

inline const QString kSemPerigo = QStringLiteral("É preciso lançar pelo menos um perigo/risco para lançar avaliações.");
inline const QString kErroInclusao = QStringLiteral(
    "OCORRERAM ERROS NA INCLUSÃO.\nTente novamente, persistindo o erro consulte o administrador do sistema.");
inline const QString kErroEliminacao = QStringLiteral("OCORRERAM ERROS NA ELIMINAÇÃO DO REGISTRO.\nTente novamente. "
                                                      "Persistindo o erro consulte o administrador do sistema");
inline const QString kPerguntaElimina = QStringLiteral("Confirma eliminação deste registro?");
inline const QString kLocalNaoInformado = QStringLiteral("Local Avaliado não informado");
inline const QString kEdicaoPendente = QStringLiteral("Edição pendende. Grave ou Cancele a edição");
inline const QString kNotaDataMedicao
    = QStringLiteral("* A avaliação com  a Data da Medição em branco não será mostrada no PGR.");
// LOCAL_AVALIADO of a measurement not filled in yet.
inline const QString kLocalProvisorio = QStringLiteral(".");

struct Linha {
    int id = 0;
    QString local;
};
// The GHE's measurements by sector description, then place.
QList<Linha> lista(zk::data::Connection& c, const GHE& g);

// The six defaults: noise, illuminance and heat instrument and method.
struct Padroes {
    QString ruidoInstrumento, ruidoMetodologia, iluInstrumento, iluMetodologia, tempInstrumento, tempMetodologia;
};
// Writes the built-in text ("DECIBELÍMETRO", "DECIBELIMETRIA", "LUXÍMETRO",
// "LUXIMETRIA", "TERMÔMETRO", "IBUTG") into each empty default of
// PARAMETROS_GERAIS (its own transaction; a failure there is passed over)
// and gives the six as they then stand.
Padroes garantePadroes(zk::data::Connection& c);

// A new measurement of the GHE (place ".", occurrences 0, the defaults);
// refuses a GHE without hazard rows (kSemPerigo). Gives its ID_AVALIACAO.
int inclui(zk::data::Connection& c, const GHE& g);
void elimina(zk::data::Connection& c, const GHE& g, int idAvaliacao);

// Puts the entry form's data set on the measurement, in edit, with the
// placeholder place emptied and an unknown particle size set to the first.
void abre(zk::data::DataSet& ds, const GHE& g, int idAvaliacao);
// "Local Avaliado não informado" (LOCAL_AVALIADO), the revision, then the
// row in one transaction; another desk's change is refused.
void grava(zk::data::Connection& c, zk::data::DataSet& ds, const GHE& g);

// "PARTICULADO INALÁVEL", "PARTICULADO TORÁCICO", "PARTICULADO RESPIRÁVEL",
// "PARTICULADO TOTAL".
const QStringList& tamanhosParticulas();
// "Contínuo", "Intermitente", "Eventual" (stored 0, 1, 2).
const QStringList& ocorrencias();
// ILU_TIPO: a bit set of Natural 1, Artificial 2, Suplementar 4.
enum TipoIluminancia { Natural = 1, Artificial = 2, Suplementar = 4 };

// The move to another GHE of the revision.
struct Destino {
    int codigo = 0;
    QString texto; // "000012 - SOLDA"
};
QString textoCodigo(int codigo, const QString& descricao);
// The client's sectors in use but the origin, by description.
QList<Destino> setoresDestino(zk::data::Connection& c, int idCliente, int idSetorOrigem);
// The revision's GHEs of the sector.
QList<Destino> ghesDestino(zk::data::Connection& c, const PGR::Revisao& r, int idSetor);
// "Você deve selecionar pelo menos uma avaliação.", "Setor/GHE
// origem/destino iguais", and a measurement id the destination has already.
void validaMove(zk::data::Connection& c, const GHE& origem, const GHE& destino, const QList<int>& ids);
QString perguntaMove(
    const QString& setorOrigem, const QString& gheOrigem, const QString& setorDestino, const QString& gheDestino);
// Checks, then re-keys the measurements to the destination in one transaction.
void move(zk::data::Connection& c, const GHE& origem, const GHE& destino, const QList<int>& ids);

} // namespace AvaliacoesPGR
