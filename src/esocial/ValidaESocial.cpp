/*
 * Checks the registry data behind one event and collects, line by line, what the operator has to
 * correct. The S-2220 and S-2240 routines each read the employee first, apply the shared CPF and
 * registration rules, then go through their own sources: medical record, doctors, sector,
 * function, PCMSO formatting, exams or responsible persons. S-2210 and S-2221 share one short
 * routine with the employee rules alone. A Verdito is passed by reference through the helpers, so
 * the order of the calls is the order of the message lines. Nothing is written to the database
 * here.
 */
#include "esocial/ValidaESocial.h"

#include "core/GeralDocumentos.h"
#include "core/GeralTextos.h"
#include "esocial/EventosESocial.h"
#include "esocial/LeiturasESocial.h"
#include "platform/data/Connection.h"
#include "platform/data/Sql.h"

#include <QSqlRecord>

#include <optional>

namespace eSocial {

using zk::data::Params;
using zk::data::Sql::rows;
using zk::data::Sql::value;

namespace {

const QString kEmpregados = QStringLiteral(" / CADASTRO DE EMPREGADOS");

// The query selects the constant 1, so a valid QVariant means that a row was found and an invalid
// one that the category is not in the table.
bool categoriaExiste(zk::data::Connection& c, const QString& categoria)
{
    return value(c, QStringLiteral("SELECT FIRST 1 1 FROM ES1_TABELA01_CATEG_TRAB WHERE IDEVINCULO_CODCATEG = :C"),
        { { QStringLiteral("C"), categoria } })
        .isValid();
}

// The CPF rule and the registration/category matrix of every event.
void regrasEmpregado(zk::data::Connection& c, const QSqlRecord& e, Verdito& v, bool cpfDigitos, bool notaObs)
{
    // The S-2210 and S-2221 checks ask for the digits alone, so a CPF stored with punctuation is
    // stripped first; S-2220 and S-2240 test the text as it is stored.
    QString cpf = textoDe(e, "CPF");
    if (cpfDigitos)
        cpf = Geral::soNumeros(cpf);
    // The second argument picks the document kind: 2 tests a CPF, 1 a CNPJ. The NULL test looks at
    // the column itself, before any conversion to text.
    if (e.value(QStringLiteral("CPF")).isNull() || !Geral::ChecaCNPJCPF(cpf, 2))
        v.falha(QStringLiteral("CPF: Inválido ou Inexistente.") + kEmpregados);
    const QString matricula = textoDe(e, "MATRICULA_NO_EMPREGADOR");
    const QString categoria = textoDe(e, "CATEGORIA_TRABALHADOR");
    // Exactly one of the two fields must be filled. A registration alone passes without a lookup;
    // a category alone must exist in the category table; none or both fail with a line for each
    // field. For example, registration "123" with an empty category adds nothing, while "123" with
    // category "701" gives the two "Consistência Inválida" lines.
    if (matricula.isEmpty() && categoria.isEmpty()) {
        v.falha(QStringLiteral("Matrícula: Inexistente.") + kEmpregados);
        v.falha(QStringLiteral("Categoria: Inexistente.") + kEmpregados);
    } else if (matricula.isEmpty()) {
        if (!categoriaExiste(c, categoria)) {
            // This line tells the operator that the empty registration is acceptable and the
            // category is what needs correcting. It can go through falha because the category line
            // clears the verdict anyway.
            v.falha(QStringLiteral("Matrícula: (VALIDADO)"));
            v.falha(QStringLiteral("Categoria: Inexistente.") + kEmpregados);
        }
    } else if (!categoria.isEmpty()) {
        v.falha(QStringLiteral("Matrícula: Consistência Inválida.") + kEmpregados);
        v.falha(QStringLiteral("Categoria: Consistência Inválida.") + kEmpregados);
        if (notaObs)
            v.falha(QStringLiteral("OBS.: Não se deve preencher Matrícula e Categoria ao mesmo tempo."));
    }
}

// The flag is an opt-out: NULL, 0 or a client that is not found all mean that S-2240 is sent, and
// only a value above 0, such as 1, turns it off.
bool enviaS2240(zk::data::Connection& c, int idCliente)
{
    const auto cli = clienteESocial(c, idCliente);
    const QVariant n = cli ? cli->value(QStringLiteral("NAO_ENVIAR_S2240")) : QVariant();
    return n.isNull() || n.toInt() <= 0;
}

// The texts for one doctor's role. Keeping them as data lets checaProfissional serve both examiner
// and coordinator; the leading spaces in the constants below are part of the text shown.
struct Profissional {
    QString rotulo; // "Médico Examinador: " / "Médico Coordenador: "
    QString inexistente;
    QString orgao;
    QString crm;
    QString uf;
};

// Collects the missing items before writing, because the heading with the doctor's name must come
// first and must appear only when something is missing. A doctor who is not found gets the heading
// without a name and the single `inexistente` line; the council fields are then not looked at.
void checaProfissional(zk::data::Connection& c, int idMedico, const Profissional& p, Verdito& v)
{
    const auto m = profissionalESocial(c, idMedico);
    QStringList notas;
    if (!m)
        notas << p.inexistente;
    else {
        if (textoDe(*m, "RESPREG_IDEOC").isEmpty())
            notas << p.orgao;
        if (textoDe(*m, "RESPREG_NROC").isEmpty())
            notas << p.crm;
        if (textoDe(*m, "RESPREG_UFOC").isEmpty())
            notas << p.uf;
    }
    if (notas.isEmpty())
        return;
    v.falha(p.rotulo + (m ? textoDe(*m, "NOME") : QString()));
    for (const QString& n : std::as_const(notas))
        v.falha(n);
}

const Profissional kExaminador { QStringLiteral("Médico Examinador: "),
    QStringLiteral("Médico Examinador: Inexistente. / CADASTRO DE PROFISSIONAIS"),
    QStringLiteral("  Órgão de Classe: Inexistente / CADASTRO DE PROFISSIONAIS / Órgão de Classe"),
    QStringLiteral(
        "              CRM: Inexistente / CADASTRO DE PROFISSIONAIS / Número de Inscrião nos Órgãos de Classe"),
    QStringLiteral("               UF: Inexistente / CADASTRO DE PROFISSIONAIS / UF") };

const Profissional kCoordenador { QStringLiteral("Médico Coordenador: "),
    QStringLiteral("Médico Coordenador: Inexistente. / CADASTRO DE PROFISSIONAIS"),
    QStringLiteral("   Órgão de Classe: Inexistente / CADASTRO DE PROFISSIONAIS / Órgão de Classe"),
    QStringLiteral(
        "               CRM: Inexistente / CADASTRO DE PROFISSIONAIS / Número de Inscrião nos Órgãos de Classe"),
    QStringLiteral("                UF: Inexistente / CADASTRO DE PROFISSIONAIS / UF") };

// The whole check for S-2210 and S-2221. An employee who is not found leaves the verdict valid,
// unlike in S-2220 and S-2240, where the same case is a failure.
Verdito validaSimples(zk::data::Connection& c, int idCliente, int idEmpregado)
{
    Verdito v;
    const auto e = empregadoESocial(c, idCliente, idEmpregado);
    if (!e)
        return v; // a deleted employee has nothing left to check
    regrasEmpregado(c, *e, v, true, true);
    v.alerta = v.mensagens.join(u'\n');
    return v;
}

} // namespace

// Only a missing record or employee ends this check early, since the later rules dereference both.
// Everything else adds its lines and goes on, so the operator sees all the problems in one pass.
Verdito Valida_eSocial_S2220(
    zk::data::Connection& c, int idEvento, int idCliente, int idEmpregado, int idFicha, int anoBase)
{
    Verdito v;
    // A base year of 0 only raises the flag; it does not clear the verdict by itself.
    v.semFormatacaoPCMSO = anoBase == 0;
    const auto e = empregadoESocial(c, idCliente, idEmpregado);
    const bool demitido = e && textoDe(*e, "DEMITIDO") == u"S";
    const auto f = fichaESocial(c, idCliente, idEmpregado, idFicha);
    if (!f || !e) {
        v.falha(QStringLiteral("Ficha médica inexistente nesse cliente "));
        v.alerta = v.mensagens.join(u'\n');
        return v;
    }
    const int examinador = inteiroDe(*f, "ID_MEDICO_EXAMINADOR");
    const int coordenador = inteiroDe(*f, "ID_MEDICO_COORDENADOR_PCMSO");
    if (examinador < 1)
        v.falha(QStringLiteral("Médico Examinador Inexistente"));
    if (coordenador < 1)
        v.falha(QStringLiteral("Médico Coodenador Inexistente"));
    // Only "A" and "I" count as a finished result; an empty or any other value is taken as still
    // waiting.
    const QString situacao = textoDe(*f, "SITUACAO");
    if (situacao != u"A" && situacao != u"I")
        v.falha(QStringLiteral("FICHA MÉDICA: Aguardando resultado"));
    regrasEmpregado(c, *e, v, false, true);

    // The record's sector and function; the employee's when the record has none.
    const int setor
        = f->value(QStringLiteral("ID_SETOR")).isNull() ? inteiroDe(*f, "CODIGO_SETOR") : inteiroDe(*f, "ID_SETOR");
    // The fallback depends on NULL, not on zero: a stored 0 in ID_FUNCAO is used as it is. The
    // sector above follows the same rule.
    const int funcao
        = f->value(QStringLiteral("ID_FUNCAO")).isNull() ? inteiroDe(*f, "CODIGO_FUNCAO") : inteiroDe(*f, "ID_FUNCAO");
    const bool s2240 = enviaS2240(c, idCliente);
    const Params doEmpregado { { QStringLiteral("CLI"), idCliente }, { QStringLiteral("EMP"), idEmpregado },
        { QStringLiteral("AUT"), kAutorizado } };
    // Here any S-2240 row of the employee is enough, whatever its status; whether one was
    // generated or accepted is asked further down. Admission exams (type "0"), dismissed employees
    // and clients that do not send S-2240 are exempt.
    if (textoDe(*f, "TIPO_EXAME") != u"0" && !demitido && s2240
        && !value(c,
            QStringLiteral("SELECT FIRST 1 1 FROM ES1_EVENTOS_S_2240 WHERE ID_CLIENTE = :CLI AND ID_EMPREGADO = :EMP"),
            doEmpregado)
                .isValid()) {
        v.falha(QStringLiteral("Evento S-2240 não gerado/enviado: "));
        v.falha(QStringLiteral("      Setor: %1-%2").arg(setor).arg(descricaoSetor(c, idCliente, setor)));
        v.falha(QStringLiteral("      Função: %1-%2").arg(funcao).arg(descricaoFuncao(c, idCliente, funcao)));
    }
    checaProfissional(c, examinador, kExaminador, v);
    // A coordinator id below 1 already has its message from the start of the routine, so the
    // lookup is skipped and no second text is added.
    if (coordenador > 0)
        checaProfissional(c, coordenador, kCoordenador, v);
    else
        v.valido = false;

    // A chain of prerequisites: the sector and function need a formatting group, the group needs
    // harmful agents, and the employee needs a generated or accepted S-2240 event. Each link is
    // tested only when the one before holds, so only the first gap is reported.
    if (s2240 && !demitido) {
        const auto grupo = grupoFormatacao(c, idCliente, setor, funcao, anoBase);
        // This line is appended directly instead of through falha, so it shows in the alert box
        // but leaves the verdict unchanged.
        if (!grupo)
            v.mensagens << QStringLiteral("Formatação Setor/Função: Inexistente (PCMSO)");
        else if (!value(c, QStringLiteral("SELECT FIRST 1 1 FROM ESCOPO_TABELA24_AGE_NOC WHERE ID_ESCOPO = :G"),
                     { { QStringLiteral("G"), *grupo } })
                      .isValid()) {
            v.falha(QStringLiteral("Evento S-2240 não lançado. (S-2240)"));
            v.falha(QStringLiteral("Setor: ") + descricaoSetor(c, idCliente, setor));
            v.falha(QStringLiteral("Função: ") + descricaoFuncao(c, idCliente, funcao));
        } else if (!value(c,
                       QStringLiteral("SELECT FIRST 1 1 FROM ES1_EVENTOS_S_2240 WHERE ID_CLIENTE = :CLI AND "
                                      "ID_EMPREGADO = :EMP AND (GERADO = 'S' OR MENSAGERIA_STATUS_EVENTO = :AUT)"),
                       doEmpregado)
                        .isValid()) {
            // Decided on all the employee's rows: some row generated or accepted.
            v.falha(QStringLiteral("Evento S-2240 não foi GERADO."));
            v.falha(QStringLiteral("  OBS.: O Evento S-2240 correspondente ao Setor/função"));
            v.falha(QStringLiteral("        deverá ser Gerado/Enviado ao RH antes de se"));
            v.falha(QStringLiteral("        Gerar/Enviar qualquer evento S-2220"));
        }
    }

    // The query returns only the offending exams, so each row is one message. Blank and NULL codes
    // are filtered out and raise no line here.
    for (const QSqlRecord& x : rows(c,
             QStringLiteral("SELECT X.EXAME_PROCREALIZADO FROM ES1_EVENTOS_S_2220_EXAMES X WHERE X.ID_EVENTO = :EV "
                            "AND TRIM(COALESCE(X.EXAME_PROCREALIZADO, '')) <> '' AND NOT EXISTS (SELECT 1 FROM "
                            "ES_TABELA_27_PROC_DIAG T WHERE T.CODIGO = X.EXAME_PROCREALIZADO) ORDER BY X.ID_CODIGO"),
             { { QStringLiteral("EV"), idEvento } }))
        v.falha(QStringLiteral("Exame '%1' não associado a tabela 27 / CADASTRO DE EXAMES")
                    .arg(textoDe(x, "EXAME_PROCREALIZADO")));
    // The alert is a copy of the lines, so it has to be built after the last rule has run.
    v.alerta = v.mensagens.join(u'\n');
    return v;
}

// Unlike S-2220, the alert holds only the employee's name and is set at the start; the problems
// travel in `mensagens`. The event id is needed only for the responsible persons at the end.
Verdito Valida_eSocial_S2240(zk::data::Connection& c, int idEvento, int idCliente, int idEmpregado,
    const QDate& dataAdmissao, int anoBase, const QDate& inicioObrigacoes)
{
    Verdito v;
    v.semFormatacaoPCMSO = anoBase == 0;
    const auto e = empregadoESocial(c, idCliente, idEmpregado);
    if (!e) {
        v.falha(QStringLiteral("Empregado Não Cadastrado.") + kEmpregados);
        v.alerta = QStringLiteral("NOME: ");
        return v;
    }
    v.alerta = QStringLiteral("NOME: ") + textoDe(*e, "NOME");
    regrasEmpregado(c, *e, v, false, false);

    // Takes the latest exam among types 0 to 4; with two on the same day, the higher ID_FICHA
    // wins.
    const auto ultima = primeiraLinha(c,
        QStringLiteral(
            "SELECT FIRST 1 TIPO_EXAME, DATA_EXAME FROM FICHA_MEDICA WHERE ID_CLIENTE = :CLI AND "
            "ID_EMPREGADO = :EMP AND TIPO_EXAME IN ('0', '1', '2', '3', '4') ORDER BY DATA_EXAME DESC, ID_FICHA DESC"),
        { { QStringLiteral("CLI"), idCliente }, { QStringLiteral("EMP"), idEmpregado } });
    // The admission date matters only when the latest exam is an admission one, made after the
    // obligations began. With a start on the 10th and an exam on the 20th, an admission on the 5th
    // fails and one on the 10th passes. The isValid test is needed because an invalid QDate sorts
    // before every valid one, which would make any dated exam look later than the start.
    if (ultima && textoDe(*ultima, "TIPO_EXAME") == u"0" && inicioObrigacoes.isValid()
        && dataDe(*ultima, "DATA_EXAME") > inicioObrigacoes) {
        const QString resto = QStringLiteral(
            "(Existe um exame admissional apos o inicio das obrigatoriedades. A data da admissão no Cadastro de "
            "Empregados deve ser uma data valida superior ou igual a data do inicio das obrigatoriedades do eSocial.");
        if (!dataAdmissao.isValid())
            v.falha(QStringLiteral("DATA DA ADMISSÃO NÃO EXISTE: ") + resto);
        else if (dataAdmissao < inicioObrigacoes)
            v.falha(QStringLiteral("DATA DA ADMISSÃO INVÁLIDA: ") + resto);
    }

    const int setor = inteiroDe(*e, "CODIGO_SETOR");
    const int funcao = inteiroDe(*e, "CODIGO_FUNCAO");
    // Only an active sector is examined. One that is deactivated or not found adds no line at this
    // step.
    if (const auto s = primeiraLinha(c,
            QStringLiteral("SELECT DESCRICAO, LOCALAMB, TPINSC, NRINSC FROM CLIENTE_SETOR WHERE ID_CLIENTE = :CLI AND "
                           "CODIGO = :S AND (DESATIVADO IS NULL OR DESATIVADO < 1)"),
            { { QStringLiteral("CLI"), idCliente }, { QStringLiteral("S"), setor } })) {
        const int tipo = inteiroDe(*s, "TPINSC");
        const QString nr = textoDe(*s, "NRINSC");
        // Accepted inscription types are 1, 3 and 4, each with a number. Type 1 must hold a valid
        // CNPJ and type 3 a valid CAEPF, while type 4 is checked only for not being empty. So type
        // 2 fails whatever its number, and type 4 passes with any text.
        const bool desconfigurado = s->value(QStringLiteral("LOCALAMB")).isNull()
            || s->value(QStringLiteral("TPINSC")).isNull() || (tipo != 1 && tipo != 3 && tipo != 4) || nr.isEmpty()
            || (tipo == 1 && !Geral::ChecaCNPJCPF(nr, 1)) || (tipo == 3 && !Geral::TestaCAEPF(nr));
        if (desconfigurado) {
            v.falha(
                QStringLiteral("SETORES DESCONFIGURADOS: (Local do ambiente, Tipo de Inscricao, Numero de Inscricao)"));
            v.falha(textoDe(*s, "DESCRICAO"));
        }
    }
    // The same reading for the function, again only when active. The description of activities
    // must have 1 to 999 characters: 999 passes, 1000 gives the size message.
    if (const auto f = primeiraLinha(c,
            QStringLiteral("SELECT DESCRICAO, ATIVIDADES_DESENVOLVIDAS FROM CLIENTE_FUNCAO WHERE ID_CLIENTE = :CLI AND "
                           "CODIGO = :F AND (DESATIVADA IS NULL OR DESATIVADA < 1)"),
            { { QStringLiteral("CLI"), idCliente }, { QStringLiteral("F"), funcao } })) {
        const QString atividades = textoDe(*f, "ATIVIDADES_DESENVOLVIDAS");
        QString nota;
        if (atividades.isEmpty())
            nota = QStringLiteral("Descrição das atividades inexistente");
        else if (atividades.size() > 999)
            nota = QStringLiteral("Tamanho da descriçao das atividades ultrapassa 999");
        if (!nota.isEmpty()) {
            v.falha(QStringLiteral("FUNÇÕES DESCONFIGURADAS: (Descrição das atividades)"));
            v.falha(nota + QStringLiteral(" - ") + textoDe(*f, "DESCRICAO"));
        }
    }

    // Here a missing group does clear the verdict. The agent test is also stricter than in S-2220:
    // at least one of the group's agents must have its code in the table of agents, so a group
    // whose codes are all unknown counts as not configured.
    const auto grupo = grupoFormatacao(c, idCliente, setor, funcao, anoBase);
    if (!grupo)
        v.falha(QStringLiteral("Setor/Função NÃO FORMATADO: (PCMSO)") + descricaoSetor(c, idCliente, setor) + u'/'
            + descricaoFuncao(c, idCliente, funcao));
    else if (!value(c,
                 QStringLiteral(
                     "SELECT FIRST 1 1 FROM ESCOPO_TABELA24_AGE_NOC A WHERE A.ID_ESCOPO = :G AND EXISTS "
                     "(SELECT 1 FROM ES1_TABELA24_AGE_NOC_ATIV T WHERE T.COD_ESOCIAL = A.COD_ESOCIALTABELA24)"),
                 { { QStringLiteral("G"), *grupo } })
                  .isValid())
        v.falha(QStringLiteral("Setor/Função/Lançamento de Agentes Nocivos não configurados. (S-2240)"));

    // The LEFT JOIN keeps a responsible person whose MEDICO row is gone; the NULL ID_MEDICO then
    // marks the case. An event with no responsible rows adds no message here.
    for (const QSqlRecord& r : rows(c,
             QStringLiteral(
                 "SELECT R.ID_RESP, M.ID_MEDICO, M.NOME, M.RESPREG_CPFRESP, M.RESPREG_IDEOC, M.RESPREG_DSCOC, "
                 "M.RESPREG_NROC, M.RESPREG_UFOC FROM ES1_EVENTOS_S_2240_RESP R LEFT JOIN MEDICO M ON "
                 "M.ID_MEDICO = R.ID_RESP WHERE R.ID_EVENTO = :EV ORDER BY R.ID_CODIGO"),
             { { QStringLiteral("EV"), idEvento } })) {
        QStringList linhas;
        if (r.value(QStringLiteral("ID_MEDICO")).isNull())
            linhas << QStringLiteral("Responsavel lançado não cadastrado (PROFISSIONAIS)");
        else {
            const QString ideoc = textoDe(r, "RESPREG_IDEOC");
            if (!Geral::CPF(textoDe(r, "RESPREG_CPFRESP")))
                linhas << QStringLiteral("CPF não cadastrado ou inválido. (PROFISSIONAIS)");
            // Only council codes 1, 4 and 9 are accepted, and 9 additionally requires a written
            // description. With "9" and no description one line is added; with "1" the description
            // is not looked at.
            if (ideoc != u"1" && ideoc != u"4" && ideoc != u"9")
                linhas << QStringLiteral("Órgao de Classe não informado (PROFISSIONAIS)");
            if (ideoc == u"9" && textoDe(r, "RESPREG_DSCOC").isEmpty())
                linhas << QStringLiteral("Descrição do Órgao de Classe não informado. (PROFISSIONAIS)");
            if (textoDe(r, "RESPREG_NROC").isEmpty())
                linhas << QStringLiteral("Número de inscrição no Órgão de Classe não informado. (PROFISSIONAIS)");
            if (textoDe(r, "RESPREG_UFOC").isEmpty())
                linhas << QStringLiteral("UF do Órgao de Classe não informado. (PROFISSIONAIS)");
        }
        // Persons without problems leave no trace. The others get a block: name, lines, and a
        // dashed line that separates it from the next person's.
        if (linhas.isEmpty())
            continue;
        v.falha(QStringLiteral("Nome Resp: ") + textoDe(r, "NOME"));
        for (const QString& l : std::as_const(linhas))
            v.falha(l);
        v.falha(QStringLiteral("-----"));
    }
    return v;
}

// The unnamed parameter is the event id, which these rules do not need: they read only the
// employee. The same holds for S-2221 below.
Verdito Valida_eSocial_S2210(zk::data::Connection& c, int, int idCliente, int idEmpregado)
{
    return validaSimples(c, idCliente, idEmpregado);
}

Verdito Valida_eSocial_S2221(zk::data::Connection& c, int, int idCliente, int idEmpregado)
{
    return validaSimples(c, idCliente, idEmpregado);
}

} // namespace eSocial
