#pragma once
// "Validar Dados" of the event panel and the check of the selected client's
// own eSocial data. ValidaDados runs the validator of the tab's kind
// (ValidaESocial.h) over the ticked rows in list order and writes each
// row's verdict (VALIDADO, SITUACAO, MOTIVO_INVALIDACAO) in a small
// transaction of its own: a row whose write fails keeps its old columns and
// the others go on. An event already authorised by the government keeps its
// state and is counted as skipped. ValidaDadosCliente reads the client's row
// and returns the five checks' messages and its processing option. The panel
// (screens/eSocialPainel) shows the texts; nothing here shows a dialog.

#include "esocial/PainelESocial.h"

#include <QDate>
#include <QSqlRecord>
#include <QString>

#include <functional>
#include <vector>

namespace zk::data {
class Connection;
}

namespace eSocial {

inline const QString kXmlAGerar = QStringLiteral("XML A GERAR");
inline const QString kDadosInvalidos = QStringLiteral("DADOS INVÁLIDOS");

// A ticked row's keys as the list holds them.
struct LinhaValidacao {
    int id = 0; // ID_EVENTO (S-2220, S-2240) or ID_CODIGO (S-2210, S-2221)
    int idCliente = 0;
    int idEmpregado = 0;
    int idFicha = 0; // S-2220
    QDate dataAdmissao; // S-2240
};
// The ticked rows of a list (SELECAO above 0), in list order.
std::vector<LinhaValidacao> linhasAValidar(Evento e, const std::vector<QSqlRecord>& lista);

struct ResultadoValidacao {
    int validos = 0;
    int invalidos = 0;
    int pulados = 0; // authorised, or no longer in the table
    int naoGravados = 0; // the write failed and was rolled back
    bool semFormatacaoPCMSO = false; // a validator met a base year 0
    bool todosValidos() const { return invalidos == 0; }
};

// `anoBase`: the current PCMSO base year; `inicioObrigacoes`: the eSocial
// obligations start date (S-2240). `progresso` gets 0..100 after each row.
ResultadoValidacao ValidaDados(zk::data::Connection& c, Evento e, const std::vector<LinhaValidacao>& linhas,
    int anoBase, const QDate& inicioObrigacoes, const std::function<void(int)>& progresso = {});

// The texts of the run.
QString textoAguardeValidacao(Evento e);
QString mensagemValidacao(Evento e, bool todosValidos);
inline const QString kNenhumParaValidar = QStringLiteral("Favor selecionar pelo menos um evento para a validação.");

// The client's checks.
struct ValidacaoCliente {
    bool validado = true;
    QString mensagem; // the problem lines, each ended by "\r"
    bool enviaEventoeSocial = false; // ESOCIAL_ENVIAR_AO_GOVERNO above 0
    int grupoESocial = 0;
    QDate inicioESocial; // Geral::DataInicioESocial of the group
};
ValidacaoCliente ValidaDadosCliente(zk::data::Connection& c, int idCliente);

// "Processar Tudo (Valida, Gera, Assina e Envia)" or "Processar Tudo (Valida e Gera)".
QString legendaProcessarTudo(bool enviaEventoeSocial);

} // namespace eSocial
