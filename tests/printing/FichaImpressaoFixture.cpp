/*
 * Builds the database world of the printout tests: a clinic, two doctors, a client with one
 * employee, and three exam types. SetUp stores the ids in the fixture, and the helpers rely on
 * them, so they work only after it has run. A test makes a record, hangs exams and risks on it by
 * its id, and then loads it as a print context. The context reads the database when it is asked
 * for, so the rows have to be written before that.
 */
#include "FichaImpressaoFixture.h"

#include "ClinicaTeste.h"
#include "platform/data/Sql.h"
#include "support/Construtores.h"

namespace Sql = zk::data::Sql;

namespace zktest::impressao {

// The base class goes first, before anything is written through db(). The employee comes after the
// sector and function because it stores their ids.
void FichaImpressaoTest::SetUp()
{
    zktest::DmTest::SetUp();
    auto& c = db();
    cadastraClinica(c,
        { { "RAZAO_SOCIAL", "CLÍNICA ZETA MEDICINA DO TRABALHO" }, { "FANTASIA", "ZETA" },
            { "CNPJ_CPF", "12345678000199" }, { "ENDERECO", "RUA DAS FLORES, 100" }, { "BAIRRO", "CENTRO" },
            { "CEP", "01310100" }, { "CIDADE", 3830 }, { "ESTADO", "SP" }, { "TELEFONE", "(11) 5555-0000" } });
    // Matched on the fixed id, so a row already there is overwritten instead of doubled.
    Sql::exec(c,
        QStringLiteral("UPDATE OR INSERT INTO PARAMETROS (ID_PARAMETRO, ID_EMPRESA, ID_USUARIO, "
                       "VISUALIZAR_O_ASO_GRAFICO) VALUES (9001, :E, :U, 1) MATCHING (ID_PARAMETRO)"),
        { { "E", kEmpresa }, { "U", kUsuario } });
    // The doctors' ids are fixed here because their rows are inserted by hand, while the client,
    // sector, function and employee take theirs from the makers.
    examinador = 9101;
    coordenador = 9102;
    Sql::exec(c,
        QStringLiteral(
            "INSERT INTO MEDICO (ID_MEDICO, NOME, TIPO, CRM) VALUES (:M, 'DR. PAULO EXAMINADOR', 'P', '11111')"),
        { { "M", examinador } });
    Sql::exec(c,
        QStringLiteral(
            "INSERT INTO MEDICO (ID_MEDICO, NOME, TIPO, CRM) VALUES (:M, 'DRA. ANA COORDENADORA', 'M', '22222')"),
        { { "M", coordenador } });
    cliente = zktest::makeClient(c, { { "RAZAO_SOCIAL", "ALFA METALÚRGICA LTDA" }, { "CNPJ_CPF", "11222333000181" } });
    setor = zktest::makeSector(c, cliente, { { "DESCRICAO", "CALDEIRARIA" } });
    funcao = zktest::makeFunction(c, cliente, { { "DESCRICAO", "SOLDADOR" } });
    empregado = zktest::makeEmployee(c, cliente,
        { { "NOME", "JOÃO DA SILVA" }, { "SEXO", "M" }, { "DATA_NASCIMENTO", QDate(1980, 2, 3) },
            { "DATA_ADMISSAO", QDate(2020, 1, 10) }, { "CPF", "12345678909" }, { "RG", "123456789" },
            { "RG_ORGAO_EXPEDIDOR", "SSP" }, { "RG_ESTADO", "SP" }, { "CODIGO_SETOR", setor },
            { "CODIGO_FUNCAO", funcao } });
    // The match is on company and code only: an exam type that already has the code is rewritten,
    // its service included.
    const auto tipo = [&](const char* codigo, const char* descricao, const char* t27, int naoGera) {
        Sql::exec(c,
            QStringLiteral("UPDATE OR INSERT INTO TIPO_EXAME (ID_EMPRESA, CODIGO_SERVICO, CODIGO, OBS, DESCRICAO, "
                           "CODIGO_ESOCIAL_TABELA_27, NAO_GERAR_EVENTO_ESOCIAL) VALUES (:E, 'PCMSO', :C, '.', :D, :T, "
                           ":N) MATCHING (ID_EMPRESA, CODIGO)"),
            { { "E", kEmpresa }, { "C", QString::fromUtf8(codigo) }, { "D", QString::fromUtf8(descricao) },
                { "T", QString::fromUtf8(t27) }, { "N", naoGera } });
    };
    tipo("HEM", "HEMOGRAMA COMPLETO", "T901", 0);
    tipo("AUD", "AUDIOMETRIA TONAL", "T902", 0);
    // Differs from the other two: it is marked to generate no eSocial event, and its code T903
    // gets no row in the table filled below.
    tipo("RXT", "RAIO X DE TÓRAX", "T903", 1);
    // The text differs from the exam type's own HEMOGRAMA COMPLETO, so a printout shows which of
    // the two descriptions it took.
    Sql::exec(c,
        QStringLiteral("INSERT INTO ES_TABELA_27_PROC_DIAG (ID_CODIGO, CODIGO, DESCRICAO) VALUES "
                       "(99901, 'T901', 'Hemograma com contagem de plaquetas')"));
    Sql::exec(c,
        QStringLiteral("INSERT INTO ES_TABELA_27_PROC_DIAG (ID_CODIGO, CODIGO, DESCRICAO) VALUES "
                       "(99902, 'T902', 'Audiometria tonal ocupacional')"));
}

// Makes a record of the fixture's employee from a full set of defaults and returns its id. A
// caller passes only what its test is about.
int FichaImpressaoTest::ficha(const QVariantMap& campos)
{
    QVariantMap v = { { "TIPO_EXAME", "1" }, { "DATA_EXAME", QDate(2024, 5, 2) }, { "DATA_RETORNO", QDate(2025, 5, 2) },
        { "DATA_CONCLUSAO", QDate(2024, 5, 3) }, { "ID_MEDICO_EXAMINADOR", examinador },
        { "ID_MEDICO_COORDENADOR_PCMSO", coordenador }, { "LOCAL", "SÃO PAULO" }, { "SITUACAO", "A" },
        { "OBSERVACAO_ASO", "SEM RESTRIÇÕES." } };
    // Insert replaces the value of a key already present and adds a new one, so the caller wins:
    // passing LOCAL alone changes the place and keeps the dates and doctors.
    for (auto it = campos.cbegin(); it != campos.cend(); ++it)
        v.insert(it.key(), it.value());
    return zktest::makeRecord(db(), empregado, v);
}

// An invalid result date is stored as a typed null, which is how an exam still waiting for its
// result is written.
void FichaImpressaoTest::exame(
    int idFicha, const char* codigo, const QDate& marcacao, const QDate& resultado, const char* resultado_)
{
    Sql::exec(db(),
        QStringLiteral("INSERT INTO FICHA_MEDICA_EXAMES (ID_FICHA, ID_EXAME, DATA_MARCACAO, DATA_RESULTADO, "
                       "RESULTADO) VALUES (:F, :C, :M, :R, :S)"),
        { { "F", idFicha }, { "C", QString::fromUtf8(codigo) }, { "M", marcacao },
            { "R", resultado.isValid() ? QVariant(resultado) : QVariant(QMetaType(QMetaType::QDate)) },
            { "S", QString::fromUtf8(resultado_) } });
}

// Every call creates an agent with the next number, even for a repeated description, and then
// links it to the record under the same risk letter. The agent is written first because the link
// carries its id, which is also returned.
int FichaImpressaoTest::risco(int idFicha, const char* letra, const QString& descricao, const char* codigo)
{
    const int id = proximoAgente++;
    Sql::exec(db(),
        QStringLiteral("INSERT INTO AGENTE (ID_EMPRESA, ID_AGENTE, ID_RISCO, DESCRICAO, CODIGO_ESOCIAL) VALUES "
                       "(:E, :A, :R, :D, :C)"),
        { { "E", kEmpresa }, { "A", id }, { "R", QString::fromLatin1(letra) }, { "D", descricao },
            { "C", QString::fromLatin1(codigo) } });
    Sql::exec(db(),
        QStringLiteral("INSERT INTO FICHA_MEDICA_RISCOS (ID_FICHA, ID_RISCO, ID_AGENTE) VALUES (:F, :R, :A)"),
        { { "F", idFicha }, { "R", QString::fromLatin1(letra) }, { "A", id } });
    return id;
}

// Fills a record with n numbered agents of one risk letter. The two-digit padding keeps AGENTE 02
// ahead of AGENTE 10 when sorted as text, up to 99; an n of 0 adds none.
void FichaImpressaoTest::riscos(int idFicha, int n)
{
    for (int i = 1; i <= n; ++i)
        risco(idFicha, "F", QStringLiteral("AGENTE %1").arg(i, 2, 10, QLatin1Char('0')));
}

ImpressaoFicha::Contexto FichaImpressaoTest::contexto(int idFicha)
{
    return ImpressaoFicha::carrega(db(), idFicha, kEmpresa, kUsuario);
}

// Adds to the loaded context what the editor would supply. These values live only in the returned
// copy and are not written to the database, so a new load does not have them.
ImpressaoFicha::Contexto FichaImpressaoTest::aso(int idFicha)
{
    ImpressaoFicha::Contexto c = contexto(idFicha);
    c.editor.tipoExameFicha = QStringLiteral("PERIÓDICO");
    c.editor.situacao = QStringLiteral("A");
    c.editor.medicoAtual = QStringLiteral("DR. PAULO EXAMINADOR");
    c.editor.periodicidade = QStringLiteral("ANUAL");
    c.editor.numeroAso = 1234;
    c.editor.dadosQRCode = QStringLiteral("ASO 1234");
    return c;
}

// The phone is built from the id, as (11) 4000-1 for id 1, so two clinics can be told apart on
// paper by it.
void FichaImpressaoTest::convenio(int id, const QString& nome, const QString& endereco, const QString& nota)
{
    Sql::exec(db(),
        QStringLiteral("INSERT INTO CONVENIOS (ID_EMPRESA, ID_CONVENIO, RAZAO_SOCIAL, ENDERECO, BAIRRO, CIDADE, "
                       "ESTADO, TELEFONE, HORARIO_ATENDIMENTO, OBS_ENCAMINHAMENTO) VALUES (:E, :I, :N, :A, "
                       "'CENTRO', 3830, 'SP', :T, '07:00 ÀS 11:00', :O)"),
        { { "E", kEmpresa }, { "I", id }, { "N", nome }, { "A", endereco },
            { "T", QStringLiteral("(11) 4000-%1").arg(id) }, { "O", nota } });
}

// Goes by the code alone, whatever the company. A code that does not exist changes nothing and
// gives no error here.
void FichaImpressaoTest::tipoComConvenio(const char* codigo, int idConvenio)
{
    Sql::exec(db(), QStringLiteral("UPDATE TIPO_EXAME SET ID_CONVENIO = :V WHERE CODIGO = :C"),
        { { "V", idConvenio }, { "C", QString::fromLatin1(codigo) } });
}

// Two exams go to the first clinic and one to the second, so a printout grouped by clinic has one
// group of two and one of one. The clinic ids are fixed at 1 and 2, and each call inserts both.
int FichaImpressaoTest::fichaEncaminhada(const QVariantMap& campos)
{
    convenio(1, QStringLiteral("LABORATÓRIO ALFA"), QStringLiteral("RUA UM, 10"));
    convenio(2, QStringLiteral("IMAGEM BETA"), QStringLiteral("AV. DOIS, 20"));
    tipoComConvenio("HEM", 1);
    tipoComConvenio("AUD", 1);
    tipoComConvenio("RXT", 2);
    const int f = ficha(campos);
    // The marking dates are all different and fall before the default exam date of 2 May 2024.
    exame(f, "HEM", QDate(2024, 4, 20));
    exame(f, "AUD", QDate(2024, 4, 21));
    exame(f, "RXT", QDate(2024, 4, 22));
    return f;
}

} // namespace zktest::impressao
