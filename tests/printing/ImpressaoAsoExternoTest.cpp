// The printouts of the ASO printed ahead of the exam, rendered from a real
// database to text dumps: the exam-grid listings with their marks by column,
// the employee listing, and the A4 ASO of a holding run, one employee per
// copy set with that employee's own client.
#include "printing/ImpressaoAsoExterno.h"

#include "../pcmso/AnosBaseFixture.h"
#include "ImagemTeste.h"
#include "Referencia.h"
#include "platform/data/Sql.h"
#include "platform/report/Render.h"
#include "printing/AsoPreenchido.h"
#include "support/Construtores.h"
#include "support/TestDatabase.h"
#include "support/TextoPdf.h"
#include "support/ToolCheck.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace Sql = zk::data::Sql;
namespace I = ImpressaoAsoExterno;

namespace {

class ImpressaoAsoExternoTest : public zktest::DbTest {
protected:
    void SetUp() override
    {
        zktest::DbTest::SetUp();
        auto& c = db();
        Sql::exec(c, QStringLiteral("INSERT INTO HOLDINGS (ID_HOLDING, DESCRICAO) VALUES (77, 'GRUPO NORTE')"));
        alfa = cliente("ALFA INDUSTRIA", "11222333000181");
        beta = cliente("BETA COMERCIO", "44555666000199");
        for (int i = 0; i < 13; ++i)
            Sql::exec(c,
                QStringLiteral("INSERT INTO TIPO_EXAME (ID_EMPRESA, CODIGO_SERVICO, CODIGO, DESCRICAO, OBS) VALUES (1, "
                               "'COMPLEMENT', :C, :D, '')"),
                { { QStringLiteral("C"), QStringLiteral("X%1").arg(i, 2, 10, QLatin1Char('0')) },
                    { QStringLiteral("D"), QStringLiteral("EXAME %1").arg(QChar(u'A' + i)) } });
    }
    struct Cli {
        int id, setor, funcao, grupo;
    };
    Cli cliente(const char* razao, const char* cnpj)
    {
        auto& c = db();
        Cli k;
        k.id = zktest::makeClient(c, { { "RAZAO_SOCIAL", razao }, { "ID_HOLDING", 77 }, { "CNPJ_CPF", cnpj } });
        k.setor = zktest::makeSector(c, k.id);
        k.funcao = zktest::makeFunction(c, k.id);
        escopoteste::anoBase(c, k.id, 2024);
        k.grupo = escopoteste::grupo(c, k.id, k.setor, 2024, QStringLiteral("G"), { k.funcao });
        clientes.push_back(k);
        return k;
    }
    Cli alfa, beta;
    QVector<Cli> clientes;

    void exames(const Cli& k, int quantos)
    {
        for (int i = 0; i < quantos; ++i)
            Sql::exec(db(),
                QStringLiteral("INSERT INTO ESCOPO_EXAMES (ID_ESCOPO, ID_EXAME, PERIODICO, MESES_PERIODICIDADE) "
                               "VALUES (:E, :X, 'S', 12)"),
                { { QStringLiteral("E"), k.grupo },
                    { QStringLiteral("X"), QStringLiteral("X%1").arg(i, 2, 10, QLatin1Char('0')) } });
    }
    int empregado(const Cli& k, const char* nome)
    {
        return zktest::makeEmployee(db(), k.id,
            { { "NOME", nome }, { "CODIGO_SETOR", k.setor }, { "CODIGO_FUNCAO", k.funcao },
                { "DATA_NASCIMENTO", QDate(1990, 5, 20) }, { "CPF", "12345678909" } });
    }
    // A valid result of the exam keeps it off the employee's due list.
    void resultadoValido(int emp, const char* exame)
    {
        const int f = zktest::makeRecord(db(), emp, { { "TIPO_EXAME", "1" }, { "DATA_EXAME", QDate(2024, 12, 1) } });
        Sql::exec(db(),
            QStringLiteral("INSERT INTO FICHA_MEDICA_EXAMES (ID_FICHA, ID_EXAME, DATA_MARCACAO, RESULTADO) VALUES (:F, "
                           ":X, '2024-12-01', 'N')"),
            { { QStringLiteral("F"), f }, { QStringLiteral("X"), QString::fromLatin1(exame) } });
    }
    I::Execucao execucao(AsoExterno::Modo modo)
    {
        auto& c = db();
        I::Execucao e;
        e.tela.idEmpresa = 1;
        e.tela.idClienteSel = alfa.id;
        e.tela.tipoExame = QStringLiteral("PERIÓDICO");
        e.tela.exames.tipo = ExamesDevidos::Periodico;
        e.tela.exames.dataAso = QDate(2025, 1, 15);
        e.tela.nomeCliente = QStringLiteral("ALFA INDUSTRIA");
        e.tela.holding = QStringLiteral("GRUPO NORTE");
        e.tela.medicoExaminador = QStringLiteral(" Não Informado");
        e.tela.medicoCoordenador = QStringLiteral(" Não Informado");
        e.tela.hoje = QDate(2025, 1, 10);
        const auto todos = AsoExterno::empregados(c, modo, modo == AsoExterno::Modo::Holding ? 77 : alfa.id);
        AsoExterno::DadosSelecao d;
        d.dataExame = e.tela.exames.dataAso;
        d.nomeCliente = e.tela.nomeCliente;
        e.selecao = AsoExterno::selecao(c, todos, d);
        e.grade = AsoExterno::grade(c, 1, todos, e.tela.exames, ExamesDevidos::parametros(c), modo);
        return e;
    }
};

// The client listing: 13 headed columns; the mark where the exam is due and
// the dash where it is not, column 12 as column 2; the columns without
// heading show neither.
TEST_F(ImpressaoAsoExternoTest, ClientListingMarksEachColumnByItsHeading)
{
    exames(alfa, 13);
    const int ana = empregado(alfa, "ANA");
    empregado(alfa, "RUI");
    resultadoValido(ana, "X01"); // EXAME B: column 2
    resultadoValido(ana, "X11"); // EXAME L: column 12
    const I::Execucao e = execucao(AsoExterno::Modo::Cliente);
    ASSERT_EQ(e.grade.colunas.size(), 13);
    const auto r = I::monta(db(), QStringLiteral("frListagem"), e);
    const QString d = r.dump();
    zktest::impressao::confereReferencia(QStringLiteral("frListagem"), d);
    // Per row: which of the mark and the dash of columns 2, 12 and 14 printed.
    const auto impresso = [&](const QString& objeto, int linha) {
        int vistos = 0;
        for (const QString& l : d.split(QLatin1Char('\n')))
            if (l.contains(QLatin1Char(' ') + objeto + QStringLiteral(" [")) && vistos++ == linha)
                return true;
        return false;
    };
    EXPECT_FALSE(impresso(QStringLiteral("Picture2"), 1)); // only RUI's mark printed
    for (const char* o : { "Picture14", "tr14", "Picture18", "tr18" })
        EXPECT_FALSE(impresso(QString::fromLatin1(o), 0)) << o;
    EXPECT_EQ(d.count(QStringLiteral(" Picture2 [")), 1);
    EXPECT_EQ(d.count(QStringLiteral(" Picture12 [")), 1);
    EXPECT_EQ(d.count(QStringLiteral(" tr02 [")), 1);
    EXPECT_EQ(d.count(QStringLiteral(" tr12 [")), 1);
    EXPECT_EQ(d.count(QStringLiteral(" Picture1 [")), 2);
}

// The holding listing and the A4 ASO of a holding run: each employee's own
// client's CNPJ on the certificate, the holding block on the listing.
TEST_F(ImpressaoAsoExternoTest, HoldingRunPrintsEachEmployeesOwnClient)
{
    exames(alfa, 2);
    exames(beta, 3);
    empregado(alfa, "ZULMIRA");
    empregado(beta, "ARTUR");
    const I::Execucao e = execucao(AsoExterno::Modo::Holding);
    zktest::impressao::confereReferencia(
        QStringLiteral("frListagemHolding"), I::monta(db(), QStringLiteral("frListagemHolding"), e).dump());
    zktest::impressao::confereReferencia(
        QStringLiteral("frRelEmp"), I::monta(db(), QStringLiteral("frRelEmp"), e).dump());

    const auto a4 = I::monta(db(), QStringLiteral("frxAsoA4Padrao"), e);
    const QString d = a4.dump();
    const qsizetype artur = d.indexOf(QStringLiteral("ARTUR"));
    const qsizetype zulmira = d.indexOf(QStringLiteral("ZULMIRA"));
    ASSERT_GE(artur, 0);
    ASSERT_GT(zulmira, artur);
    const qsizetype cnpjBeta = d.indexOf(QStringLiteral("44.555.666/0001-99"));
    const qsizetype cnpjAlfa = d.indexOf(QStringLiteral("11.222.333/0001-81"));
    EXPECT_GE(cnpjBeta, 0);
    EXPECT_GT(cnpjAlfa, zulmira - 2000);
    EXPECT_LT(cnpjBeta, zulmira);
    EXPECT_EQ(a4.pageCount() % 2, 0);
    // The acuity form on the record's layout: one form per employee.
    const QString acuidade = I::monta(db(), QStringLiteral("frAcuidade1"), e).dump();
    EXPECT_EQ(acuidade.count(QStringLiteral("\"ARTUR\"")) + acuidade.count(QStringLiteral("ARTUR")) > 0, true);
    EXPECT_LT(acuidade.indexOf(QStringLiteral("ARTUR")), acuidade.indexOf(QStringLiteral("ZULMIRA")));
    zktest::impressao::confereReferencia(QStringLiteral("frxAsoA4Padrao_AsoExterno"), d);

    // Variante10's lists of the copy: the employee's own group's exams in two columns.
    zk::report::ReportData umEmpregado = I::dadosEmpregado(db(), e, 0);
    ASSERT_TRUE(umEmpregado.dataSet(QStringLiteral("frdsRiscosVarianteResumo")));
    EXPECT_EQ(
        umEmpregado.resolver(QStringLiteral("Exame1_Desc"))->toString().count(QLatin1Char('\r')), 2); // ARTUR: 3 exams
    EXPECT_EQ(umEmpregado.resolver(QStringLiteral("Exame2_Data"))->toString(), QStringLiteral(" ____/____/____\r"));
    // Variante30's graphic ASO: the client's logo beside the clinic's, each employee's own client.
    const QString v30 = I::monta(db(), QStringLiteral("frRelatorioVariante30"), e).dump();
    EXPECT_TRUE(v30.contains(QStringLiteral("picture LogoCliente1 ")));
    EXPECT_LT(v30.indexOf(QStringLiteral("44.555.666/0001-99")), v30.indexOf(QStringLiteral("11.222.333/0001-81")));
}

// What a run reads once and keeps (the clinic, the registries, each
// employee's rows and due exams) answers every copy with its own employee:
// three employees of two clients, sexes and histories in one holding run print
// what each prints alone, and every variable reads alike through the run's
// memory and without it.
TEST_F(ImpressaoAsoExternoTest, EachCopyOfARunPrintsItsOwnEmployee)
{
    auto& c = db();
    exames(alfa, 2);
    exames(beta, 3);
    Sql::exec(c,
        QStringLiteral("INSERT INTO CONVENIOS (ID_EMPRESA, ID_CONVENIO, RAZAO_SOCIAL, ENDERECO, BAIRRO, TELEFONE) "
                       "VALUES (1, 70, 'LAB X', 'RUA A', 'CENTRO', '5555')"));
    Sql::exec(c, QStringLiteral("UPDATE TIPO_EXAME SET ID_CONVENIO = 70 WHERE CODIGO = 'X00'"));
    const int zulmira = zktest::makeEmployee(c, alfa.id,
        { { "NOME", "ZULMIRA" }, { "CODIGO_SETOR", alfa.setor }, { "CODIGO_FUNCAO", alfa.funcao }, { "SEXO", "F" },
            { "RG", "111" }, { "DATA_NASCIMENTO", QDate(1980, 2, 3) }, { "CPF", "12345678909" } });
    const int carlos = zktest::makeEmployee(c, alfa.id,
        { { "NOME", "CARLOS" }, { "CODIGO_SETOR", alfa.setor }, { "CODIGO_FUNCAO", alfa.funcao }, { "SEXO", "M" },
            { "RG", "222" }, { "DATA_NASCIMENTO", QDate(1995, 7, 8) }, { "CPF", "98765432100" } });
    empregado(beta, "ARTUR");
    resultadoValido(carlos, "X00"); // CARLOS is not due X00; ZULMIRA, of the same group, is
    // The QR code with every item, the employee's own client among them.
    Sql::exec(c,
        QStringLiteral("UPDATE PARAMETROS_GERAIS SET MOSTRAR_ITENS_CONF_QRCODE = 1, ITENS_MOSTRAR_QRCODE = "
                       "'001;002;003;004;005;006;007;008;009;010;014;015'"));
    (void)zulmira;
    I::Execucao e = execucao(AsoExterno::Modo::Holding);
    e.autorizacao.tipoExame = e.tela.tipoExame;
    e.autorizacao.hoje = e.tela.hoje;
    ASSERT_EQ(e.selecao.size(), 3);

    for (const char* modelo : { "frxAsoA4Padrao", "frRelatorioAso", "frRelatorioVariante30" }) {
        SCOPED_TRACE(modelo);
        const QString m = QString::fromLatin1(modelo);
        QString sozinhos;
        for (const QVariantMap& linha : e.selecao) {
            I::Execucao um = e;
            um.selecao = { linha };
            for (const auto& p : I::monta(c, m, um).pages) {
                zk::report::PreparedReport r;
                r.pages = { p };
                sozinhos += r.dump();
            }
        }
        QString juntos;
        for (const auto& p : I::monta(c, m, e).pages) {
            zk::report::PreparedReport r;
            r.pages = { p };
            juntos += r.dump();
        }
        EXPECT_EQ(juntos, sozinhos);
    }

    AsoExternoVariaveis::Tela t = e.tela;
    t.colunas = e.grade.colunas;
    AsoExternoVariaveis::Memoria memoria({ { e.selecao[0].value(QStringLiteral("IdEmpregado")).toInt(),
                                               e.selecao[0].value(QStringLiteral("IdCliente")).toInt() },
        { e.selecao[1].value(QStringLiteral("IdEmpregado")).toInt(),
            e.selecao[1].value(QStringLiteral("IdCliente")).toInt() },
        { e.selecao[2].value(QStringLiteral("IdEmpregado")).toInt(),
            e.selecao[2].value(QStringLiteral("IdCliente")).toInt() } });
    QStringList exames;
    for (const QVariantMap& linha : e.selecao) {
        SCOPED_TRACE(linha.value(QStringLiteral("Nome")).toString().toStdString());
        for (const QString& nome : AsoExternoVariaveis::nomes())
            EXPECT_EQ(
                AsoExternoVariaveis::valor(c, t, linha, nome, memoria), AsoExternoVariaveis::valor(c, t, linha, nome))
                << nome.toStdString();
        exames << AsoExternoVariaveis::valor(c, t, linha, QStringLiteral("Nome_Exame"), memoria)->toString();
    }
    EXPECT_TRUE(AsoExternoVariaveis::valor(c, t, e.selecao[0], QStringLiteral("DadosQRCode"), memoria)
                    ->toString()
                    .contains(QStringLiteral("BETA COMERCIO")));
    // ARTUR (BETA, three exams), CARLOS (X00 valid), ZULMIRA (both due).
    EXPECT_EQ(exames, QStringList({ " - exame a - exame b - exame c", " - exame b", " - exame a - exame b" }));
}

// The A4 ASO's authorisation pages: one page per destination after the
// employee's certificate, the letterhead's questionnaire under Variante30.
TEST_F(ImpressaoAsoExternoTest, AuthorisationPagesFollowEachCertificatePerDestination)
{
    auto& c = db();
    Sql::exec(c,
        QStringLiteral("INSERT INTO CONVENIOS (ID_EMPRESA, ID_CONVENIO, RAZAO_SOCIAL, ENDERECO, BAIRRO, "
                       "TELEFONE, HORARIO_ATENDIMENTO) VALUES (1, 70, 'LAB X', 'RUA A', 'CENTRO', '5555', "
                       "'7h as 11h')"));
    Sql::exec(c, QStringLiteral("UPDATE TIPO_EXAME SET ID_CONVENIO = 70 WHERE CODIGO IN ('X00', 'X01')"));
    Sql::exec(c, QStringLiteral("UPDATE TIPO_EXAME SET ID_CONVENIO = 99 WHERE CODIGO = 'X02'")); // no row: the clinic
    exames(alfa, 3);
    empregado(alfa, "ANA");
    I::Execucao e = execucao(AsoExterno::Modo::Cliente);
    e.autorizacao.tipoExame = e.tela.tipoExame;
    e.autorizacao.idClienteSel = alfa.id;
    e.autorizacao.hoje = e.tela.hoje;
    const auto so = I::autorizacao(c, e, 0);
    ASSERT_EQ(so.pageCount(), 2);
    zktest::impressao::confereReferencia(QStringLiteral("frAutorizacaoAsoExterno"), so.dump());
    EXPECT_FALSE(so.dump().contains(QStringLiteral("mQuestionario")));
    const auto a4 = I::monta(c, QStringLiteral("frxAsoA4Padrao"), e);
    EXPECT_EQ(a4.pageCount(), 2 + 2); // two copies, then the two destinations

    e.variante30 = true;
    const QString com = I::autorizacao(c, e, 0).dump();
    EXPECT_EQ(com.count(QStringLiteral("text mQuestionario ")), 2);
}

// The three-copy parameter: the classic sheet's third copy (its second
// page) and the A4 model's third page only with it set.
TEST_F(ImpressaoAsoExternoTest, TheThirdCopyFollowsTheParameter)
{
    auto& c = db();
    exames(alfa, 2);
    empregado(alfa, "ANA");
    const I::Execucao e = execucao(AsoExterno::Modo::Cliente);
    const auto paginas = [&](const char* modelo, const QString& texto) {
        int n = 0;
        for (const auto& p : I::monta(c, QString::fromLatin1(modelo), e).pages)
            for (const auto& it : p.items)
                if (it.text.contains(texto)) {
                    ++n;
                    break;
                }
        return n;
    };
    for (const int tres : { 0, 1 }) {
        SCOPED_TRACE(tres);
        Sql::exec(c, QStringLiteral("UPDATE PARAMETROS_GERAIS SET EMITIR_ASO_3_VIAS = :T"),
            { { QStringLiteral("T"), tres } });
        EXPECT_EQ(I::monta(c, QStringLiteral("frRelatorioAso"), e).pageCount(), tres ? 2 : 1);
        EXPECT_EQ(paginas("frRelatorioAso", QStringLiteral("ANA")), tres ? 2 : 1);
        EXPECT_EQ(I::monta(c, QStringLiteral("frxAsoA4Padrao"), e).pageCount(), tres ? 3 : 2);
        EXPECT_EQ(paginas("frxAsoA4Padrao", QStringLiteral("ANA")), tres ? 3 : 2);
    }
}

// The person not registered: four copies on two landscape pages and the
// authorisation, from the one printed row.
TEST_F(ImpressaoAsoExternoTest, FourCopiesAndTheAuthorisationOfAPersonNotRegistered)
{
    AsoPreenchido::Registro r;
    r.empregado = QStringLiteral("JOSÉ AVULSO");
    r.funcao = QStringLiteral("PEDREIRO");
    r.exames = QStringLiteral("HEMOGRAMA, GLICEMIA");
    r.dataExame = QDate(2025, 3, 10);
    AsoPreenchido::Impressao i;
    i.nomeCliente = QStringLiteral("ALFA INDUSTRIA");
    i.tipoExame = QStringLiteral("ADMISSIONAL");
    const QVariantMap linha = AsoPreenchido::linhaImpressao(db(), r, i);
    AsoExternoVariaveis::Tela t;
    t.cadastrados = false;
    t.nomeCliente = i.nomeCliente;
    const auto aso
        = I::montaNaoCadastrado(db(), QStringLiteral("frAso4Vias"), linha, AsoPreenchido::camposImpressao(), t);
    ASSERT_EQ(aso.pageCount(), 2);
    const QString d = aso.dump();
    for (int via = 1; via <= 4; ++via)
        EXPECT_TRUE(d.contains(QStringLiteral("text mNome%1 ").arg(via))) << via;
    EXPECT_EQ(d.count(QStringLiteral("\"Nome: JOSÉ AVULSO\"")), 4);
    zktest::impressao::confereReferencia(QStringLiteral("frAso4Vias"), d);
    const auto aut = I::montaNaoCadastrado(
        db(), QStringLiteral("frAutorizacaoNaoCadastrado"), linha, AsoPreenchido::camposImpressao(), t);
    zktest::impressao::confereReferencia(QStringLiteral("frAutorizacaoNaoCadastrado"), aut.dump());
}

QByteArray jpg(int lado)
{
    return zktest::impressao::jpegVermelho(lado, lado);
}

// The coordinator's signature comes from the screen's choice, else the
// operator's or the client's own coordinator, and only when the setting
// asks for it; the clinic logo follows its two switches.
TEST_F(ImpressaoAsoExternoTest, PicturesFromTheScreensCoordinatorAndTheLogoSwitches)
{
    auto& c = db();
    for (const auto& [id, lado] : { std::pair { 901, 4 }, std::pair { 902, 6 }, std::pair { 903, 8 } })
        Sql::exec(c,
            QStringLiteral("INSERT INTO MEDICO (ID_MEDICO, NOME, TIPO, IMG_ASSINATURA) VALUES (:I, :N, 'M', :A)"),
            { { QStringLiteral("I"), id }, { QStringLiteral("N"), QStringLiteral("DR %1").arg(id) },
                { QStringLiteral("A"), jpg(lado) } });
    Sql::exec(c,
        QStringLiteral(
            "UPDATE CLIENTE SET TIPO_MEDICO_COORDENADOR = 'E', ID_MEDICO_COORDENADOR = 902 WHERE ID_CLIENTE = :C"),
        { { QStringLiteral("C"), alfa.id } });
    // Another employee's record names a third coordinator: never used here.
    const int outro = empregado(alfa, "OUTRO");
    zktest::makeRecord(c, outro, { { "TIPO_EXAME", "1" }, { "ID_MEDICO_COORDENADOR_PCMSO", 903 } });
    I::DadosImagens d;
    d.idClienteSel = alfa.id;
    d.idMedicoCoordenador = 901;
    d.medicoCoordenadorParametro = 903;
    EXPECT_TRUE(I::imagens(c, d).assinaturaCoordenador.isNull()); // the setting is off
    Sql::exec(c, QStringLiteral("UPDATE PARAMETROS_GERAIS SET TROCAR_ASS_MEDCOOD_P_IMAGEM = 1"));
    EXPECT_EQ(I::imagens(c, d).assinaturaCoordenador.width(), 4); // the screen's choice
    d.idMedicoCoordenador = 0;
    EXPECT_EQ(I::imagens(c, d).assinaturaCoordenador.width(), 6); // the client's own
    Sql::exec(c, QStringLiteral("UPDATE CLIENTE SET TIPO_MEDICO_COORDENADOR = 'P' WHERE ID_CLIENTE = :C"),
        { { QStringLiteral("C"), alfa.id } });
    EXPECT_EQ(I::imagens(c, d).assinaturaCoordenador.width(), 8); // the operator's

    d.logotipoEmpresa = jpg(5);
    EXPECT_TRUE(I::imagens(c, d).logotipo.isNull());
    d.mostrarLogoFicha = true;
    const auto soFicha = I::imagens(c, d);
    EXPECT_EQ(soFicha.logotipo.width(), 5);
    EXPECT_TRUE(soFicha.logotipoAso.isNull());
    d.mostrarLogoAso = true;
    EXPECT_EQ(I::imagens(c, d).logotipoAso.width(), 5);

    // On the A4 layout the clinic logo is set in memory.
    exames(alfa, 1);
    empregado(alfa, "ANA");
    I::Execucao e = execucao(AsoExterno::Modo::Cliente);
    e.imagens = I::imagens(c, d);
    const QString dump = I::monta(c, QStringLiteral("frxAsoA4Padrao"), e).dump();
    EXPECT_TRUE(dump.contains(QStringLiteral("picture Logotipo1 [38,38 120x60] image 5x5")))
        << dump.left(300).toStdString();
}

QString linhaDe(const QString& dump, const QString& objeto)
{
    for (const QString& l : dump.split(QLatin1Char('\n')))
        if (l.trimmed().section(QLatin1Char(' '), 1, 1) == objeto)
            return l.trimmed();
    return {};
}

// The pre-printed layouts at the stored positions in report units: the
// model-4 ASO's second copy 397 units below with ESPACO_2_VIAS 0, the record
// header's objects; one employee's copies per build.
TEST_F(ImpressaoAsoExternoTest, PrePrintedLayoutsAtTheStoredPositions)
{
    auto& c = db();
    Sql::exec(c, QStringLiteral("DELETE FROM CONFIGURA_ASO_ESPECIFICO_4"));
    Sql::exec(c,
        QStringLiteral("INSERT INTO CONFIGURA_ASO_ESPECIFICO_4 (ID_ASO, NOME_L, NOME_C, ESPACO_2_VIAS) VALUES (1, 100, "
                       "150, 0)"));
    Sql::exec(c, QStringLiteral("DELETE FROM CONFIGURA_CABECALHO"));
    Sql::exec(c, QStringLiteral("INSERT INTO CONFIGURA_CABECALHO (ID_CABECALHO, NOME_L, NOME_C) VALUES (1, 120, 60)"));
    exames(alfa, 1);
    empregado(alfa, "ANA");
    empregado(alfa, "RUI");
    const I::Execucao e = execucao(AsoExterno::Modo::Cliente);
    const QString m4 = I::monta(c, QStringLiteral("frRelatorioAsoEspecifico4"), e).dump();
    EXPECT_TRUE(linhaDe(m4, QStringLiteral("NOME")).startsWith(QStringLiteral("text NOME [150,100 ")))
        << linhaDe(m4, QStringLiteral("NOME")).toStdString();
    EXPECT_TRUE(linhaDe(m4, QStringLiteral("NOME_1")).startsWith(QStringLiteral("text NOME_1 [150,497 ")))
        << linhaDe(m4, QStringLiteral("NOME_1")).toStdString();
    EXPECT_LT(m4.indexOf(QStringLiteral("ANA")), m4.indexOf(QStringLiteral("RUI")));
    const QString cab = I::monta(c, QStringLiteral("frRelatorioCabecalhoPadrao"), e).dump();
    EXPECT_TRUE(linhaDe(cab, QStringLiteral("mNome")).startsWith(QStringLiteral("text mNome [60,120 ")))
        << linhaDe(cab, QStringLiteral("mNome")).toStdString();
    // No row stored: the objects at 0 and no row created.
    Sql::exec(c, QStringLiteral("DELETE FROM CONFIGURA_CABECALHO"));
    const QString semLinha = I::monta(c, QStringLiteral("frRelatorioCabecalhoPadrao"), e).dump();
    EXPECT_TRUE(linhaDe(semLinha, QStringLiteral("mNome")).startsWith(QStringLiteral("text mNome [0,0 ")));
    EXPECT_EQ(Sql::value(c, QStringLiteral("SELECT COUNT(*) FROM CONFIGURA_CABECALHO")).toInt(), 0);
}

// A holding run written to PDF by the rules alone, with no window: each
// printout's text read back, every employee in the run's order with their
// own client.
TEST_F(ImpressaoAsoExternoTest, HoldingRunWrittenToPdfByTheRulesAlone)
{
    ZK_REQUIRE_TOOLS(QStringLiteral("pdftotext"));
    exames(alfa, 2);
    exames(beta, 3);
    empregado(alfa, "ZULMIRA");
    empregado(beta, "ARTUR");
    const I::Execucao e = execucao(AsoExterno::Modo::Holding);
    struct Caso {
        const char* modelo;
        std::vector<const char*> emOrdem; // each seen, in this order
    };
    const Caso casos[] = {
        { "frListagemHolding", { "GRUPO NORTE", "BETA COMERCIO", "ARTUR", "ALFA INDUSTRIA", "ZULMIRA", "EXAME C" } },
        { "frRelEmp", { "ARTUR", "ZULMIRA" } },
        { "frxAsoA4Padrao", { "ARTUR", "44.555.666/0001-99", "ZULMIRA", "11.222.333/0001-81" } },
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.modelo);
        const QString pdf = dir.filePath(QString::fromLatin1(caso.modelo) + QStringLiteral(".pdf"));
        const auto r = I::monta(db(), QString::fromLatin1(caso.modelo), e);
        zk::report::exportPdf(r, pdf);
        const QString texto = zktest::textoDoPdf(pdf, false);
        // Written employee by employee: the same pages and texts.
        const QString porPartes = dir.filePath(QString::fromLatin1(caso.modelo) + QStringLiteral("-partes.pdf"));
        EXPECT_EQ(I::exportaPdf(db(), QString::fromLatin1(caso.modelo), e, porPartes), r.pageCount());
        EXPECT_EQ(zktest::textoDoPdf(porPartes, false), texto);
        qsizetype depois = 0;
        for (const char* visto : caso.emOrdem) {
            const qsizetype em = texto.indexOf(QString::fromUtf8(visto), depois);
            EXPECT_GE(em, 0) << visto << "\n--- in ---\n" << texto.toStdString();
            depois = std::max(depois, em);
        }
    }
    EXPECT_TRUE(QGuiApplication::topLevelWindows().isEmpty());
}

} // namespace
