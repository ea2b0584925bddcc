#pragma once
// The LTCAT report assistant's rules: the refusals before printing, the
// functions printed (the ticked sector-and-function pairs only) with the
// columns the report reads, the report texts of those functions, the
// responsibles offered and the one remembered (by id), and the remembered
// parameters.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariantMap>

namespace zk::data {
class Connection;
}

namespace AssistenteLtcat {

struct Par {
    int idSetor = 0;
    int idFuncao = 0;
    bool marcado = true;
};

enum Opcao : unsigned { Capa = 1, Formatacao = 2, Resumo = 4 };

// "Não existem funções selecionadas." when no pair is ticked, then "Favor
// checar pelo menos uma opção de impressão." when no option is; throws
// zk::ValidationError.
void valida(const QList<Par>& pares, unsigned opcoes);

// The LTCAT's function rows of the ticked pairs, by sector then function:
// LTCAT, LTCAT_FUNCOES and CLIENTE_FUNCAO columns, DESC_SETOR, mAnexoIV,
// INFORM_COMPL_APOSENT, Chave; JORNADA_TRABALHO, AVALIACOES and
// METODOLOGIA_QUALITATIVA "." when blank.
QList<QVariantMap> funcoes(zk::data::Connection& c, int idCliente, int idLtcat, const QList<Par>& pares);

struct Laudo {
    int idSetor = 0;
    int idFuncao = 0;
    QString descricao;
    QString descSetor;
    QByteArray foto1; // the function's report text
    QString dadosLaudo;
};
// The report texts of the ticked pairs that have one, by sector then function.
QList<Laudo> laudos(zk::data::Connection& c, int idCliente, int idLtcat, const QList<Par>& pares);

struct Responsavel {
    int id = 0;
    QString nome;
    QString tipo; // "M" physician, "E" engineer
    QString crm;
    QString regMtb;
    // "Médico do Trabalho" or "Engº. de Segurança do Trabalho".
    QString titulo() const;
    // "CRM: 123 Registro MTb: 45" or "CREA: 123".
    QString registro() const;
};
// Active physicians and engineers by name.
QList<Responsavel> responsaveis(zk::data::Connection& c);
// The entry of the remembered responsible, else the first (0); -1 for none.
int indiceGuardado(const QList<Responsavel>& lista, int idGuardado);

// The legal basis remembered when it still exists, else the first by
// description; 0 when there is none.
int fundamentoGuardado(zk::data::Connection& c, int idGuardado);

// The company's row of the clinic's configuration that holds the LTCAT
// standard text; 0 when there is none.
int configuracaoTextoPadrao(zk::data::Connection& c, int idEmpresa);

// Remembers the responsible and the legal basis of the operator's row, in
// one transaction; "Ocorreram erros ao gravar parametros." on failure.
void gravaParametros(zk::data::Connection& c, int idEmpresa, int idUsuario, int idResponsavel, int idFundamento);
// Remembers "Mostrar texto padrão"; a failure rolls back and is reported
// by the return value (printing goes on).
bool gravaMostrarTextoPadrao(zk::data::Connection& c, bool mostrar);

} // namespace AssistenteLtcat
