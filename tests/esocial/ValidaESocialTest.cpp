// The validators: one fixture per event, a valid scenario that each test
// breaks in one place, and the exact lines in order.

#include "esocial/ValidaESocial.h"

#include "CenarioESocial.h"
#include "esocial/EventosESocial.h"
#include "platform/data/Sql.h"
#include "support/Construtores.h"
#include "support/TestDatabase.h"

#include <QDateTime>

#include <gtest/gtest.h>

using zk::data::Sql::exec;
using zk::data::Sql::nextId;

namespace {

// Starts with a space and a slash because it is appended straight to the end of a message line:
// "Matrícula: Inexistente." + kEmp gives "Matrícula: Inexistente. / CADASTRO DE EMPREGADOS".
const QString kEmp = QStringLiteral(" / CADASTRO DE EMPREGADOS");
// The block that closes the S-2240 check when the employee has no generated or accepted S-2240. It
// is compared line by line, leading spaces included, either after the lines naming sector and
// function or alone.
const QStringList kNaoFoiGerado { QStringLiteral("Evento S-2240 não foi GERADO."),
    QStringLiteral("  OBS.: O Evento S-2240 correspondente ao Setor/função"),
    QStringLiteral("        deverá ser Gerado/Enviado ao RH antes de se"),
    QStringLiteral("        Gerar/Enviar qualquer evento S-2220") };

// The registration/category matrix, shared by the events.
struct CasoMatricula {
    // An empty string means the field is not filled. The text goes through fromLatin1, so keep it
    // plain ASCII.
    const char* matricula;
    const char* categoria;
    // An empty list means the pair is valid.
    QStringList linhas; // without the note line of S-2220
};
// Keep the case with both fields filled at the end: the S-2210/S-2221 test takes its expected
// lines from last().
const QList<CasoMatricula>& casosMatricula()
{
    // The rule is one of the two, not both. An unknown category such as 999 gives two lines,
    // because the registration is then listed as (VALIDADO) beside the category's own error. "101"
    // alone or "M-77" alone gives no line.
    static const QList<CasoMatricula> casos {
        { "", "",
            { QStringLiteral("Matrícula: Inexistente.") + kEmp, QStringLiteral("Categoria: Inexistente.") + kEmp } },
        { "", "999", { QStringLiteral("Matrícula: (VALIDADO)"), QStringLiteral("Categoria: Inexistente.") + kEmp } },
        { "", "101", {} },
        { "M-77", "", {} },
        { "M-77", "101",
            { QStringLiteral("Matrícula: Consistência Inválida.") + kEmp,
                QStringLiteral("Categoria: Consistência Inválida.") + kEmp } },
    };
    return casos;
}
// Kept out of the table because S-2240 reports the same pair without it. S-2220, S-2210 and S-2221
// add it as their last line.
const QString kObsMatricula = QStringLiteral("OBS.: Não se deve preencher Matrícula e Categoria ao mesmo tempo.");

// Builds a client, employee and medical record that pass every S-2220 check, so a test that breaks
// one value can compare the whole message list. The helpers change the rows of that scenario in
// the database, and valida2220 then reads them again. The aliases ValidaS2220 and ValidaS2210S2221
// give the same fixture a suite name per event.
class Validacao : public zktest::DbTest {
protected:
    // The formatting group is created for this year and the validators are asked about the same
    // year, so the two have to change together.
    static constexpr int kAno = 2026;
    void SetUp() override
    {
        DbTest::SetUp();
        s = zktest::cenarioESocial(db());
        // The group and its agent are both needed for a clean verdict: without the agent the event
        // fails, and without the group it passes but carries a note.
        grupo = zktest::makeGrupo(db(), s.cliente, s.setor, s.funcao, kAno);
        zktest::makeAgenteGrupo(db(), grupo, QStringLiteral("09.01.001"));
        evento2220 = int(nextId(db(), QStringLiteral("CODIGO_ES1_EVENTOS_S_2220")));
        zktest::insereLinha(db(), QStringLiteral("ES1_EVENTOS_S_2220"),
            { { QStringLiteral("ID_EVENTO"), evento2220 }, { QStringLiteral("ID_CLIENTE"), s.cliente },
                { QStringLiteral("ID_EMPREGADO"), s.empregado }, { QStringLiteral("ID_FICHA_MEDICA"), s.ficha } });
        // The S-2220 check wants a generated S-2240 for the employee, so the scenario starts with
        // one marked "S".
        evento2240 = s2240(QStringLiteral("S"));
    }

    // Adds one more S-2240 row for the scenario's employee and returns its id; evento2240 keeps
    // pointing at the row made in SetUp. The default status is a typed null, stored as NULL. "N"
    // with no status is an open row, while "N" with AUTORIZADO counts as accepted.
    int s2240(const QString& gerado, const QVariant& status = QVariant(QMetaType(QMetaType::QString)))
    {
        const int id = int(nextId(db(), QStringLiteral("CODIGO_ES1_EVENTOS_S_2240")));
        zktest::insereLinha(db(), QStringLiteral("ES1_EVENTOS_S_2240"),
            { { QStringLiteral("ID_EVENTO"), id }, { QStringLiteral("ID_CLIENTE"), s.cliente },
                { QStringLiteral("ID_EMPREGADO"), s.empregado }, { QStringLiteral("GERADO"), gerado },
                { QStringLiteral("MENSAGERIA_STATUS_EVENTO"), status } });
        return id;
    }
    // A column name cannot be a bound parameter, so it is put into the SQL text and has to be a
    // literal column of EMPREGADO; the value itself is bound.
    void empregado(const char* coluna, const QVariant& v)
    {
        exec(db(), QStringLiteral("UPDATE EMPREGADO SET %1 = :V WHERE CODIGO = :E").arg(QLatin1String(coluna)),
            { { QStringLiteral("V"), v }, { QStringLiteral("E"), s.empregado } });
    }
    // Changes the scenario's own record only; other records of the same employee, such as one
    // added with makeRecord, stay as they are.
    void ficha(const char* coluna, const QVariant& v)
    {
        exec(db(), QStringLiteral("UPDATE FICHA_MEDICA SET %1 = :V WHERE ID_FICHA = :F").arg(QLatin1String(coluna)),
            { { QStringLiteral("V"), v }, { QStringLiteral("F"), s.ficha } });
    }
    // Each call judges the rows as they stand at that moment, so a test can alternate changes and
    // calls. Only the base year can be varied here; a test that needs another id calls the
    // validator directly.
    eSocial::Verdito valida2220(int anoBase = kAno)
    {
        return eSocial::Valida_eSocial_S2220(db(), evento2220, s.cliente, s.empregado, s.ficha, anoBase);
    }

    zktest::CenarioESocial s;
    int grupo = 0;
    int evento2220 = 0;
    int evento2240 = 0;
};

using ValidaS2220 = Validacao;

TEST_F(ValidaS2220, TheScenarioIsValid)
{
    const auto v = valida2220();
    EXPECT_TRUE(v.valido);
    EXPECT_EQ(v.mensagens, QStringList());
    EXPECT_FALSE(v.semFormatacaoPCMSO);
    // Base year 0 raises the flag for a missing PCMSO formatting; the verdict itself is not
    // examined in this call.
    EXPECT_TRUE(valida2220(0).semFormatacaoPCMSO);
}

TEST_F(ValidaS2220, CpfMissingOrWrongFailsEvenWithTheS2240Generated)
{
    // A null CPF and one with wrong check digits give the same line. The digits 529982247 lead to
    // the check digits 25, so the ending 00 fails.
    for (const QVariant& cpf : { QVariant(QMetaType(QMetaType::QString)), QVariant(QStringLiteral("52998224700")) }) {
        empregado("CPF", cpf);
        const auto v = valida2220();
        EXPECT_FALSE(v.valido);
        EXPECT_EQ(v.mensagens, QStringList { QStringLiteral("CPF: Inválido ou Inexistente.") + kEmp });
        // For S-2220 the alert is just the messages joined by line breaks. The S-2240 alert
        // differs: it names the employee even when there is nothing to report.
        EXPECT_EQ(v.alerta, v.mensagens.join(u'\n'));
    }
    // Putting the valid number back shows that the CPF alone caused the failure.
    empregado("CPF", zktest::kCpfValido);
    EXPECT_TRUE(valida2220().valido);
}

TEST_F(ValidaS2220, RegistrationAndCategoryMatrix)
{
    for (const CasoMatricula& k : casosMatricula()) {
        empregado("MATRICULA_NO_EMPREGADOR", QString::fromLatin1(k.matricula));
        empregado("CATEGORIA_TRABALHADOR", QString::fromLatin1(k.categoria));
        // A copy, because the table is a shared static and the note below must not end up in it.
        QStringList esperado = k.linhas;
        if (*k.matricula && *k.categoria)
            esperado << kObsMatricula;
        const auto v = valida2220();
        EXPECT_EQ(v.mensagens, esperado) << k.matricula << "/" << k.categoria;
        EXPECT_EQ(v.valido, esperado.isEmpty()) << k.matricula << "/" << k.categoria;
    }
}

TEST_F(ValidaS2220, AMissingRecordGivesItsOneLine)
{
    // The id is moved 1000 past the scenario's record so that it finds none. The single line shows
    // that no other check adds a message after this one; its trailing space is part of the text.
    const auto v = eSocial::Valida_eSocial_S2220(db(), evento2220, s.cliente, s.empregado, s.ficha + 1000, kAno);
    EXPECT_FALSE(v.valido);
    EXPECT_EQ(v.mensagens, QStringList { QStringLiteral("Ficha médica inexistente nesse cliente ") });
}

TEST_F(ValidaS2220, PhysiciansNotesUnderTheirNames)
{
    // NULL and an empty string are both used here because either one counts as missing.
    exec(db(), QStringLiteral("UPDATE MEDICO SET RESPREG_IDEOC = NULL, RESPREG_UFOC = '' WHERE ID_MEDICO = :M"),
        { { QStringLiteral("M"), s.examinador } });
    // The examiner lacks the class body and the state, the coordinator only the number. Each
    // physician's name therefore heads just the lines that concern that physician, examiner first.
    exec(db(), QStringLiteral("UPDATE MEDICO SET RESPREG_NROC = NULL WHERE ID_MEDICO = :M"),
        { { QStringLiteral("M"), s.coordenador } });
    auto v = valida2220();
    EXPECT_FALSE(v.valido);
    EXPECT_EQ(v.mensagens,
        (QStringList { QStringLiteral("Médico Examinador: DR. EXAMINADOR"),
            QStringLiteral("  Órgão de Classe: Inexistente / CADASTRO DE PROFISSIONAIS / Órgão de Classe"),
            QStringLiteral("               UF: Inexistente / CADASTRO DE PROFISSIONAIS / UF"),
            QStringLiteral("Médico Coordenador: DRA. COORDENADORA"),
            QStringLiteral("               CRM: Inexistente / CADASTRO DE PROFISSIONAIS / Número de Inscrião nos "
                           "Órgãos de Classe") }));

    // With id 0 neither physician is found. The gaps made above in the MEDICO rows no longer show,
    // since the record has stopped pointing at them, and the line that should carry a name ends
    // right after the colon.
    ficha("ID_MEDICO_EXAMINADOR", 0);
    ficha("ID_MEDICO_COORDENADOR_PCMSO", 0);
    v = valida2220();
    EXPECT_FALSE(v.valido);
    EXPECT_EQ(v.mensagens,
        (QStringList { QStringLiteral("Médico Examinador Inexistente"), QStringLiteral("Médico Coodenador Inexistente"),
            QStringLiteral("Médico Examinador: "),
            QStringLiteral("Médico Examinador: Inexistente. / CADASTRO DE PROFISSIONAIS") }));
}

TEST_F(ValidaS2220, AnOpenRecordWaitsForItsResult)
{
    // The rest of the scenario is still valid, so a record in state "P" is enough by itself to
    // fail the event.
    ficha("SITUACAO", QStringLiteral("P"));
    const auto v = valida2220();
    EXPECT_FALSE(v.valido);
    EXPECT_EQ(v.mensagens, QStringList { QStringLiteral("FICHA MÉDICA: Aguardando resultado") });
}

TEST_F(ValidaS2220, S2240NotGeneratedDecidedOnAllTheEmployeesRows)
{
    // With no S-2240 row at all, three lines naming the sector and function by code and
    // description come before the common block.
    exec(db(), QStringLiteral("DELETE FROM ES1_EVENTOS_S_2240"));
    auto v = valida2220();
    EXPECT_FALSE(v.valido);
    EXPECT_EQ(v.mensagens,
        QStringList({ QStringLiteral("Evento S-2240 não gerado/enviado: "),
            QStringLiteral("      Setor: %1-PRODUÇÃO").arg(s.setor),
            QStringLiteral("      Função: %1-OPERADOR").arg(s.funcao) })
            + kNaoFoiGerado);

    ficha("TIPO_EXAME", QStringLiteral("0")); // an admission needs no S-2240 row yet, but a generated one
    EXPECT_EQ(valida2220().mensagens, kNaoFoiGerado);

    s2240(QStringLiteral("N")); // the first row returned: open
    EXPECT_EQ(valida2220().mensagens, kNaoFoiGerado);
    // Both rows have GERADO "N", and the accepted status of the second settles it. A check that
    // looked only at the first row would still fail here.
    s2240(QStringLiteral("N"), QStringLiteral("AUTORIZADO")); // a later row accepted
    v = valida2220();
    EXPECT_TRUE(v.valido);
    EXPECT_EQ(v.mensagens, QStringList());
}

TEST_F(ValidaS2220, NoS2240RuleForClientsThatDoNotSendItNorForDismissedEmployees)
{
    // The S-2240 rows and the formatting group both go, so either exemption has to hold without
    // them.
    exec(db(), QStringLiteral("DELETE FROM ES1_EVENTOS_S_2240"));
    exec(db(), QStringLiteral("DELETE FROM ESCOPO_FUNCOES"));
    exec(db(), QStringLiteral("UPDATE CLIENTE SET NAO_ENVIAR_S2240 = 1"));
    EXPECT_TRUE(valida2220().valido);
    // The client's exemption is taken back first, so that the next verdict rests on the dismissal
    // alone.
    exec(db(), QStringLiteral("UPDATE CLIENTE SET NAO_ENVIAR_S2240 = NULL"));
    empregado("DEMITIDO", QStringLiteral("S"));
    const auto v = valida2220();
    EXPECT_TRUE(v.valido);
    // Not even the note about the missing formatting group is left for a dismissed employee.
    EXPECT_EQ(v.mensagens, QStringList());
}

TEST_F(ValidaS2220, FormattingGroupMissingIsANoteAndAGroupWithoutAgentsFails)
{
    // Only the agents are deleted. The group is still found, and a group without agents fails the
    // event.
    exec(db(), QStringLiteral("DELETE FROM ESCOPO_TABELA24_AGE_NOC"));
    auto v = valida2220();
    EXPECT_FALSE(v.valido);
    EXPECT_EQ(v.mensagens,
        (QStringList { QStringLiteral("Evento S-2240 não lançado. (S-2240)"), QStringLiteral("Setor: PRODUÇÃO"),
            QStringLiteral("Função: OPERADOR") }));
    // Now the group is gone too, and the outcome turns around: the event is valid but has a
    // message. For S-2220, valido can therefore not be worked out from an empty message list.
    exec(db(), QStringLiteral("DELETE FROM ESCOPO_FUNCOES"));
    v = valida2220();
    EXPECT_TRUE(v.valido);
    EXPECT_EQ(v.mensagens, QStringList { QStringLiteral("Formatação Setor/Função: Inexistente (PCMSO)") });
}

TEST_F(ValidaS2220, ExamCodesOutsideTable27)
{
    // Four exam rows on one event: 0693 is accepted, the empty code gives no line, and ZZ99 and
    // 0XX1 are reported one line each, in the order they were inserted.
    for (const char* codigo : { "0693", "ZZ99", "", "0XX1" })
        zktest::insereLinha(db(), QStringLiteral("ES1_EVENTOS_S_2220_EXAMES"),
            { { QStringLiteral("ID_CODIGO"), nextId(db(), QStringLiteral("CODIGO_ES_2220_EXA_COMP")) },
                { QStringLiteral("ID_EVENTO"), evento2220 },
                { QStringLiteral("EXAME_PROCREALIZADO"), QString::fromLatin1(codigo) } });
    const auto v = valida2220();
    EXPECT_FALSE(v.valido);
    EXPECT_EQ(v.mensagens,
        (QStringList { QStringLiteral("Exame 'ZZ99' não associado a tabela 27 / CADASTRO DE EXAMES"),
            QStringLiteral("Exame '0XX1' não associado a tabela 27 / CADASTRO DE EXAMES") }));
}

// Adds what S-2240 checks beyond the base scenario: the sector's environment and registration
// fields, and one responsible professional. The base SetUp has to run first, because it supplies
// the sector, the coordinator and the event id used here.
class ValidaS2240 : public Validacao {
protected:
    void SetUp() override
    {
        Validacao::SetUp();
        exec(db(),
            QStringLiteral(
                "UPDATE CLIENTE_SETOR SET LOCALAMB = 1, TPINSC = 1, NRINSC = '11222333000181' WHERE CODIGO = :S"),
            { { QStringLiteral("S"), s.setor } });
        responsavel(s.coordenador);
    }
    // Inserts a further responsible and leaves earlier ones in place, so a second call gives the
    // event two of them.
    void responsavel(int idResp)
    {
        zktest::insereLinha(db(), QStringLiteral("ES1_EVENTOS_S_2240_RESP"),
            { { QStringLiteral("ID_CODIGO"), nextId(db(), QStringLiteral("CODIGO_ES1_EVENTOS_S_2240_RESP")) },
                { QStringLiteral("ID_EVENTO"), evento2240 }, { QStringLiteral("ID_RESP"), idResp } });
    }
    // Writes the three fields together, so that no value from the previous case is left behind.
    void setor(const QVariant& local, const QVariant& tipo, const QVariant& nr)
    {
        exec(db(), QStringLiteral("UPDATE CLIENTE_SETOR SET LOCALAMB = :L, TPINSC = :T, NRINSC = :N WHERE CODIGO = :S"),
            { { QStringLiteral("L"), local }, { QStringLiteral("T"), tipo }, { QStringLiteral("N"), nr },
                { QStringLiteral("S"), s.setor } });
    }
    // The default admission, 2020-01-06, lies before the default start, 2021-10-13, and still
    // validates, because the date is only held against the start when the latest record is an
    // admission exam dated after it.
    eSocial::Verdito valida(const QDate& admissao = QDate(2020, 1, 6), const QDate& inicio = QDate(2021, 10, 13))
    {
        return eSocial::Valida_eSocial_S2240(db(), evento2240, s.cliente, s.empregado, admissao, kAno, inicio);
    }
};

TEST_F(ValidaS2240, TheScenarioIsValidAndTheAlertNamesTheEmployee)
{
    const auto v = valida();
    EXPECT_TRUE(v.valido);
    EXPECT_EQ(v.mensagens, QStringList());
    EXPECT_EQ(v.alerta, u"NOME: RITA DE CÁSSIA");
}

TEST_F(ValidaS2240, AnUnknownEmployeeStopsTheCheck)
{
    // The one line shows that the check ends at the unknown employee: neither the null admission
    // date nor anything else adds to it.
    const auto v
        = eSocial::Valida_eSocial_S2240(db(), evento2240, s.cliente, 99999, QDate(), kAno, QDate(2021, 10, 13));
    EXPECT_FALSE(v.valido);
    EXPECT_EQ(v.mensagens, QStringList { QStringLiteral("Empregado Não Cadastrado.") + kEmp });
}

TEST_F(ValidaS2240, RegistrationAndCategoryMatrixWithoutTheNote)
{
    // The wrong CPF stays for all the cases, which shows that its line comes first and does not
    // stop the registration check. Pairs that are valid leave only that line.
    empregado("CPF", QStringLiteral("123"));
    for (const CasoMatricula& k : casosMatricula()) {
        empregado("MATRICULA_NO_EMPREGADOR", QString::fromLatin1(k.matricula));
        empregado("CATEGORIA_TRABALHADOR", QString::fromLatin1(k.categoria));
        EXPECT_EQ(valida().mensagens, QStringList { QStringLiteral("CPF: Inválido ou Inexistente.") + kEmp } + k.linhas)
            << k.matricula << "/" << k.categoria;
    }
}

TEST_F(ValidaS2240, AdmissionDateAgainstTheObligationsStart)
{
    const QDate inicio(2026, 1, 1);
    const QString resto = QStringLiteral(
        "(Existe um exame admissional apos o inicio das obrigatoriedades. A data da admissão no Cadastro de Empregados "
        "deve ser uma data valida superior ou igual a data do inicio das obrigatoriedades do eSocial.");
    struct Caso {
        QDate exame;
        QDate admissao;
        QString linha;
    };
    // With the start at 2026-01-01 and an admission exam on 2026-03-10, an admission on 2025-12-01
    // is too early and a null one is missing, each with its own opening words. An admission on the
    // start date itself passes.
    const QList<Caso> casos {
        { QDate(2026, 3, 10), QDate(2025, 12, 1), QStringLiteral("DATA DA ADMISSÃO INVÁLIDA: ") + resto },
        { QDate(2026, 3, 10), QDate(), QStringLiteral("DATA DA ADMISSÃO NÃO EXISTE: ") + resto },
        { QDate(2026, 3, 10), inicio, QString() }, { inicio, QDate(), QString() }, // dated on the start date: no check
    };
    // "0" marks the record as an admission exam; without it the cases below would not reach the
    // date check.
    ficha("TIPO_EXAME", QStringLiteral("0"));
    for (const Caso& k : casos) {
        ficha("DATA_EXAME", QDateTime(k.exame, QTime(0, 0)));
        const auto v = valida(k.admissao, inicio);
        EXPECT_EQ(v.mensagens, k.linha.isEmpty() ? QStringList() : QStringList { k.linha })
            << k.exame.toString().toStdString();
        EXPECT_EQ(v.valido, k.linha.isEmpty());
    }
    // A later periodic record is the latest: no admission check.
    ficha("DATA_EXAME", QDateTime(QDate(2026, 3, 10), QTime(0, 0)));
    zktest::makeRecord(db(), s.empregado,
        { { "TIPO_EXAME", QStringLiteral("1") }, { "DATA_EXAME", QDateTime(QDate(2026, 5, 1), QTime(0, 0)) } });
    EXPECT_TRUE(valida(QDate(), inicio).valido);
}

TEST_F(ValidaS2240, MisconfiguredSector)
{
    // Typed as Int so that it is stored as NULL in the two number columns.
    const QVariant nulo(QMetaType(QMetaType::Int));
    struct Caso {
        QVariant local, tipo, nr;
        bool falha;
    };
    // One wrong field out of three is enough. Type 2 is refused although 52998224725 has correct
    // check digits, and 11222333000182 differs from the valid number only in its last digit. Type
    // 4 passes with twelve digits.
    const QList<Caso> casos {
        { 1, 1, QStringLiteral("11222333000181"), false },
        { 1, 1, QStringLiteral("12ABC34501DE35"), false }, // alphanumeric CNPJ
        { nulo, 1, QStringLiteral("11222333000181"), true },
        { 1, nulo, QStringLiteral("11222333000181"), true },
        { 1, 2, QStringLiteral("52998224725"), true },
        { 1, 1, QStringLiteral(" "), true },
        { 1, 1, QStringLiteral("11222333000182"), true },
        { 1, 3, QStringLiteral("123"), true },
        { 2, 4, QStringLiteral("123456789012"), false },
    };
    for (const Caso& k : casos) {
        setor(k.local, k.tipo, k.nr);
        const auto v = valida();
        // Whichever field is wrong, the result is the same: one heading and the name of the
        // sector.
        const QStringList esperado = k.falha
            ? QStringList { QStringLiteral(
                                "SETORES DESCONFIGURADOS: (Local do ambiente, Tipo de Inscricao, Numero de Inscricao)"),
                  QStringLiteral("PRODUÇÃO") }
            : QStringList();
        EXPECT_EQ(v.mensagens, esperado) << k.tipo.toInt() << " " << k.nr.toString().toStdString();
    }
}

TEST_F(ValidaS2240, FunctionActivitiesUpTo999Characters)
{
    const QString cabecalho = QStringLiteral("FUNÇÕES DESCONFIGURADAS: (Descrição das atividades)");
    struct Caso {
        QString atividades;
        QStringList linhas;
    };
    // The length is counted without the spaces at the end: 999 letters and three spaces make 1002
    // characters and pass, while 1000 letters fail. A text of spaces only counts as missing.
    const QList<Caso> casos {
        { QString(QLatin1Char('a')).repeated(999), {} },
        { QString(QLatin1Char('a')).repeated(999) + QStringLiteral("   "), {} },
        { QString(QLatin1Char('a')).repeated(1000),
            { cabecalho, QStringLiteral("Tamanho da descriçao das atividades ultrapassa 999 - OPERADOR") } },
        { QStringLiteral("  "), { cabecalho, QStringLiteral("Descrição das atividades inexistente - OPERADOR") } },
    };
    for (const Caso& k : casos) {
        exec(db(), QStringLiteral("UPDATE CLIENTE_FUNCAO SET ATIVIDADES_DESENVOLVIDAS = :A"),
            { { QStringLiteral("A"), k.atividades } });
        EXPECT_EQ(valida().mensagens, k.linhas) << k.atividades.size();
    }
}

TEST_F(ValidaS2240, FormattingGroupAndItsTable24Agents)
{
    // The agent row stays but has a code that is not accepted, which gives the line about agents
    // not configured.
    exec(db(), QStringLiteral("UPDATE ESCOPO_TABELA24_AGE_NOC SET COD_ESOCIALTABELA24 = '99.99.999'"));
    EXPECT_EQ(valida().mensagens,
        QStringList { QStringLiteral("Setor/Função/Lançamento de Agentes Nocivos não configurados. (S-2240)") });
    // Without the group the agent line disappears and one naming sector and function takes its
    // place, so the two are not reported together.
    exec(db(), QStringLiteral("DELETE FROM ESCOPO_FUNCOES"));
    EXPECT_EQ(
        valida().mensagens, QStringList { QStringLiteral("Setor/Função NÃO FORMATADO: (PCMSO)PRODUÇÃO/OPERADOR") });
}

TEST_F(ValidaS2240, ResponsiblesClassBodyCodes)
{
    struct Caso {
        const char* ideoc;
        const char* dscoc;
        QStringList linhas;
    };
    // Code 9 is the one here that needs a description. Code 7 is refused even with one, and codes
    // 1 and 4 pass without.
    const QList<Caso> casos {
        { "1", "", {} },
        { "4", "", {} },
        { "9", "CRQ", {} },
        { "9", "", { QStringLiteral("Descrição do Órgao de Classe não informado. (PROFISSIONAIS)") } },
        { "7", "X", { QStringLiteral("Órgao de Classe não informado (PROFISSIONAIS)") } },
    };
    for (const Caso& k : casos) {
        exec(db(), QStringLiteral("UPDATE MEDICO SET RESPREG_IDEOC = :I, RESPREG_DSCOC = :D WHERE ID_MEDICO = :M"),
            { { QStringLiteral("I"), QString::fromLatin1(k.ideoc) },
                { QStringLiteral("D"), QString::fromLatin1(k.dscoc) }, { QStringLiteral("M"), s.coordenador } });
        // A responsible with faults gets a block: the name, the faults, then a line of dashes. One
        // without faults adds nothing, not even the name.
        const QStringList esperado = k.linhas.isEmpty() ? QStringList()
                                                        : QStringList { QStringLiteral("Nome Resp: DRA. COORDENADORA") }
                + k.linhas + QStringList { QStringLiteral("-----") };
        EXPECT_EQ(valida().mensagens, esperado) << k.ideoc << "/" << k.dscoc;
    }
    // Code 1 needs no description, so the "X" left by the last case does no harm, and the three
    // faults set here are the ones listed.
    exec(db(),
        QStringLiteral("UPDATE MEDICO SET RESPREG_IDEOC = '1', RESPREG_CPFRESP = '123', RESPREG_NROC = '', "
                       "RESPREG_UFOC = NULL WHERE ID_MEDICO = :M"),
        { { QStringLiteral("M"), s.coordenador } });
    // A second responsible with an id that MEDICO does not have. Its block follows the first one,
    // with an empty name.
    responsavel(987654);
    EXPECT_EQ(valida().mensagens,
        (QStringList { QStringLiteral("Nome Resp: DRA. COORDENADORA"),
            QStringLiteral("CPF não cadastrado ou inválido. (PROFISSIONAIS)"),
            QStringLiteral("Número de inscrição no Órgão de Classe não informado. (PROFISSIONAIS)"),
            QStringLiteral("UF do Órgao de Classe não informado. (PROFISSIONAIS)"), QStringLiteral("-----"),
            QStringLiteral("Nome Resp: "), QStringLiteral("Responsavel lançado não cadastrado (PROFISSIONAIS)"),
            QStringLiteral("-----") }));
}

using ValidaS2210S2221 = Validacao;

TEST_F(ValidaS2210S2221, SharedRulesOnlyAndADeletedEmployeeValidates)
{
    // Both functions have the same signature, so one loop can run the same steps on each.
    for (auto valida : { &eSocial::Valida_eSocial_S2210, &eSocial::Valida_eSocial_S2221 }) {
        // An employee that is not found passes here, whereas S-2240 stops with an error.
        EXPECT_TRUE(valida(db(), 1, s.cliente, 99999).valido);
        empregado("CPF", zktest::kCpfValido);
        EXPECT_TRUE(valida(db(), 1, s.cliente, s.empregado).valido);
        // The scenario already has a category, so filling the registration as well produces the
        // case with both fields.
        empregado("MATRICULA_NO_EMPREGADOR", QStringLiteral("M-77"));
        const auto v = valida(db(), 1, s.cliente, s.empregado);
        EXPECT_FALSE(v.valido);
        EXPECT_EQ(v.mensagens, casosMatricula().last().linhas + QStringList { kObsMatricula });
        EXPECT_EQ(v.alerta, v.mensagens.join(u'\n'));
        // Back to NULL, or the second validator would start from an employee that is already
        // invalid.
        empregado("MATRICULA_NO_EMPREGADOR", QVariant(QMetaType(QMetaType::QString)));
    }
}

} // namespace
