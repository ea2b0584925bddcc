#pragma once
// The measurements printed under each GHE of the PGR document, from the
// GHE's PGR_AVALIACOES rows: noise, illuminance and heat in one table (one
// row per kind measured at a place), then dust, gases and vibration each in
// its own. A kind is measured at a place when its measurement date is set.
// Texts are cut to the width the pages give them.

#include "pgr/DMPGR.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariantMap>

namespace zk::data {
class Connection;
}

namespace MedicoesPGR {

struct Comum {
    int idCliente = 0;
    int idSetor = 0;
    int idAvaliacao = 0;
    QString localAvaliado;
    QString descricaoSetor;
};

// mdAvaliacoes: "RUÍDO", "ILUMINÂNCIA" or "TEMPERATURA".
struct Avaliacao : Comum {
    QString tipoMedicao, valorMedido, valorMedidoUnidade, tempoExposicao, limiteHoras, exigido, valorExigidoUnidade;
    QString ibutgLocal, ibutgMaximo;
    QDate dataMedicao, dataCalibracao;
    QString instrumentoUtilizado, metodologia;
    QString obs; // "." when blank
    QString ocorrencia; // "Contínuo", "Intermitente", "Eventual"; empty when hidden
    QString luzNatural, luzArtificial, luzSuplementar; // "Sim" / "Não" on illuminance rows
};

// mdAvaliacoesPoeira, mdAvaliacoesGasesePoeiras and mdAvaliacoesVibracao:
// the columns under the pages' field names.
struct Linha : Comum {
    QVariantMap campos;
};

struct Medicoes {
    QList<Avaliacao> avaliacoes; // by place
    QList<Linha> poeira; // by place
    QList<Linha> gases;
    QList<Linha> vibracao;
};

// The occurrence word of a stored value: 0 "Contínuo", 1 "Intermitente",
// any other "Eventual".
QString ocorrencia(int valor);

// The four tables of the GHE; all empty for a sector or GHE below 1.
// `ocultarOcorrencia` is the option "Ocultar OCORRÊNCIA.".
Medicoes processa(zk::data::Connection& c, const PGR::GHE& g, bool ocultarOcorrencia);

} // namespace MedicoesPGR
