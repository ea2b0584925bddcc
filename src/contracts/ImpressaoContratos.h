#pragma once
// The print of one contract: model 1 (the contract of service) or model 2
// (the commercial proposal), with the parties, the contract's services, the
// exam prices of its items and the clinic's standard terms text. The model
// and period used last are remembered in the global parameters.

#include "platform/data/Connection.h"
#include "platform/report/PreparedReport.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

namespace ImpressaoContratos {

enum class Mostrar { Servicos, Exames, ServicosExames };

struct Opcoes {
    int modelo = 1; // 1 contract, 2 proposal
    QString periodo;
    Mostrar mostrar = Mostrar::Exames;
    bool agrupar = true; // the clinical exams as one row
    bool ocultarTotal = true; // model 2 only: the exams' total
    bool ocultarTermos = true; // model 2 only: the terms text
};

// The model (1 unless 2 is stored) and period printed last.
struct Lembrado {
    int modelo = 1;
    QString periodo;
};
Lembrado lembrado(zk::data::Connection& c);
// Stores them in its own transaction; a failure is rolled back and ignored
// (the print goes on).
void lembra(zk::data::Connection& c, int modelo, const QString& periodo);

// "12345678" -> "12345-678".
QString cep(const QString& texto);
// The client's number: a CPF under 12 characters, else a CNPJ.
QString cpfOuCnpj(const QString& texto);
// "5 de março de  2024": the date as the proposals have always written it
// (two blanks before the year).
QString dataExtenso(const QDate& data);

// One party's name, address (postcode laid out, city by name) and number.
struct Parte {
    QString nome, endereco, bairro, cep, cidade, uf, documento;
};
struct Partes {
    Parte contratado; // documento laid out as a CNPJ
    QString telefone, email, cnpj; // of the own company; cnpj by Geral::FormataCPFCNPJ
    Parte contratante; // documento as a CPF or a CNPJ (cpfOuCnpj)
};
// The selected company's own row and the contract's client.
Partes partes(zk::data::Connection& c, int idEmpresa, int idCliente);

struct Servico {
    QString servico, avista, entrada;
    double vlrTotal = 0, vlrEntrada = 0;
    QDate dataEntrada, dataPrimeira, dataAvista;
    int qtdParc = 0;
};
// The contract's services shown in contracts, by code.
QList<Servico> servicos(zk::data::Connection& c, int idEmpresa, int idContrato);

struct Exame {
    int item = 0;
    QString exame, servico, codigo;
    double valor = 0;
    bool semValor = false; // the grouped row of a contract without clinical items
};
// The exam prices: the clinical rows (one grouped row, or one per code,
// numbered by description) and then the complementary ones under the next
// number; a code is listed once, as a clinical exam.
QList<Exame> exames(zk::data::Connection& c, int idEmpresa, int idContrato, bool agrupar);

// The model's standard text (RTF) of the first row; empty when none is typed.
QByteArray textoPadrao(zk::data::Connection& c, int modelo);

// Place and date of the proposal: "Cidade-Uf,  5 de março de  2024".
QString localData(zk::data::Connection& c, int idCidade, const QString& estado, const QDate& hoje);

struct Dados {
    Partes partes;
    QList<Servico> servicos;
    QList<Exame> exames;
    QByteArray texto;
    QString localData;
};
// Everything of one contract (its client, services, items and the model's text).
Dados dados(zk::data::Connection& c, int idEmpresa, int idContrato, const Opcoes& o, int idCidadePadrao,
    const QString& estadoPadrao, const QDate& hoje);

zk::report::PreparedReport relatorio(const Dados& d, const Opcoes& o);

} // namespace ImpressaoContratos
