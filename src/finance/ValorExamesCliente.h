#pragma once
// The value of the complementary exams each client's PCMSO formatting
// requires: the groups of the latest base year in the active sectors ready
// for printing, each exam priced by the item of the client's first contract
// with the service "COMPLEMENT" (Geral::CalculoPreco, one for the run), and
// the counts and sums per group, sector, client and overall. It only reads.
#include "core/Moeda.h"
#include "core/Progresso.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace zk::data {
class Connection;
}

namespace ValorExamesCliente {

namespace Texto {
inline const QString Processando = QStringLiteral("Processando clientes...");
inline const QString Cancelado = QStringLiteral("Processo Cancelado...");
inline const QString Titulo = QStringLiteral("Relatório de Valor dos Exames pela Formatação do Cliente");
} // namespace Texto

inline const QString kServico = QStringLiteral("COMPLEMENT");

struct Linha {
    int idCliente = 0;
    QString razaoSocial;
    int idSetor = 0;
    QString setor;
    int idEscopo = 0;
    QString grupo; // the group's description
    QString funcoes; // the group's function names, one per line
    QString exame; // ID_EXAME
    QString descricao;
    std::optional<Moeda> valor; // none without a contract item
};

struct Soma {
    int quantidade = 0;
    Moeda total;
    void soma(const Linha& l)
    {
        ++quantidade;
        total += l.valor.value_or(Moeda());
    }
};

struct Relatorio {
    QList<Linha> linhas; // by client, sector, group, functions, exam description
    bool cancelado = false;
    Soma geral;
    // The sums of one client, one sector of a client, one group.
    Soma cliente(int idCliente) const;
    Soma setor(int idCliente, const QString& setor) const;
    Soma grupo(int idEscopo) const;
};

// `idCliente` 0: every active client; another: that client when it is
// active. `empresa` is the selected company (its contracts price the
// exams). The run stops after the client at which `p` asks to cancel.
Relatorio monta(zk::data::Connection& c, int empresa, int idCliente, const zk::Progresso& p = {});

// The screen's lists of the chosen client, by description (none for 0).
QStringList setores(zk::data::Connection& c, int idCliente);
QStringList funcoes(zk::data::Connection& c, int idCliente);

// The clinic's line of the page footer: name, address, district, city,
// state and phone of the company's CLINICA row, joined by "-".
QString nomeEmpresa(zk::data::Connection& c, int empresa);

} // namespace ValorExamesCliente
