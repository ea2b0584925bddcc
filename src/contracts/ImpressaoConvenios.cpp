/*
 * Fills the report templates for the health-plan attendances with text read from the database and
 * returns them built. Each print starts a ReportData, puts the letterhead in through poeTimbre,
 * adds its own variables and hands it to R::build with a template loaded by name. The two clinical
 * forms share ficha and poeFicha, while protocolo reads a shorter patient row itself and adds a
 * table of exams. The caller obtains the Timbre beforehand and passes it in. A company, agreement
 * or patient that is not found does not stop the print.
 */
#include "contracts/ImpressaoConvenios.h"

#include "billing/RelatoriosFaturamento.h"
#include "contracts/Pacientes.h"
#include "core/GeralDatas.h"
#include "core/GeralDocumentos.h"
#include "core/GeralLookups.h"
#include "core/GeralTextos.h"
#include "core/Moeda.h"
#include "core/TabelaParametros.h"
#include "platform/data/Sql.h"
#include "platform/report/DataSource.h"
#include "platform/report/Engine.h"
#include "platform/report/Imagens.h"
#include "platform/report/Template.h"

#include <QSqlRecord>

#include <algorithm>

// Stays at global scope because Q_INIT_RESOURCE cannot be used inside a namespace. Each print
// calls it before Template::load, so that the convenios resource is registered by then.
static void carregaModelosConvenios()
{
    Q_INIT_RESOURCE(convenios);
}

namespace Sql = zk::data::Sql;
namespace R = zk::report;

namespace ImpressaoConvenios {

namespace {

// Null columns and invalid QVariants come out as an empty string. Other values are trimmed, so
// padding does not disturb the comparisons and joins made with the result.
QString texto(const QVariant& v)
{
    return v.isNull() ? QString() : v.toString().trimmed();
}

// Takes the date part when the column arrives as a timestamp. A null gives an invalid QDate, which
// the callers test before formatting it.
QDate dataDe(const QVariant& v)
{
    return v.typeId() == QMetaType::QDateTime ? v.toDateTime().date() : v.toDate();
}

// The patient block of the clinical forms.
struct Ficha {
    QString nome, idade, sexo, rg, rgOrgao, cpf, ctps, telefone, empresa, medico, funcao;
    // Invalid when the patient or the birth date is missing; idade then stays empty too.
    QDate nascimento;
};

// The columns are read by position, so the SELECT list and the indexes below must change together.
// An unknown patient returns an empty Ficha, and the form is printed with blank patient fields.
Ficha ficha(zk::data::Connection& c, int idPaciente, const QDate& hoje)
{
    const auto r = Sql::rows(c,
        QStringLiteral("SELECT NOME_PACIENTE, DATA_NASCIMENTO, SEXO, RG, RG_ORGAO_EXPEDIDOR, RG_ESTADO, CPF, CTPS, "
                       "TELEFONE, EMPRESA, MED_SOLIC_ELETRO, FUNCAO FROM CONVENIOS_PACIENTE WHERE ID_PACIENTE = :P"),
        { { QStringLiteral("P"), idPaciente } });
    Ficha f;
    if (r.empty())
        return f;
    const QSqlRecord& l = r.front();
    f.nome = texto(l.value(0));
    f.nascimento = dataDe(l.value(1));
    // CalculaIdadeAnos takes the reference day first and the birth date second; both are QDate, so
    // a swap would still compile.
    if (f.nascimento.isValid())
        f.idade = QString::number(Geral::CalculaIdadeAnos(hoje, f.nascimento)) + QStringLiteral(" anos");
    const QString sexo = texto(l.value(2));
    // Only the codes M and F give a word; anything else leaves the field blank.
    f.sexo = sexo == u"M" ? QStringLiteral("Masculino") : sexo == u"F" ? QStringLiteral("Feminino") : QString();
    f.rg = texto(l.value(3));
    // The limit of ten characters covers issuer, hyphen and state together: SSP and SP give
    // SSP-SP, six characters, which stays whole.
    f.rgOrgao = (texto(l.value(4)) + u'-' + texto(l.value(5))).left(10);
    const QString cpf = texto(l.value(6));
    // Only a number of exactly 11 characters is laid out: 12345678901 becomes 123.456.789-01. Any
    // other length is printed as stored, so one that already has its punctuation is not split
    // again.
    f.cpf = cpf.size() == 11 ? cpf.left(3) + u'.' + cpf.mid(3, 3) + u'.' + cpf.mid(6, 3) + u'-' + cpf.mid(9) : cpf;
    f.ctps = texto(l.value(7));
    f.telefone = texto(l.value(8));
    f.empresa = texto(l.value(9));
    f.medico = texto(l.value(10));
    f.funcao = texto(l.value(11));
    return f;
}

// The same variables go to the audiometric form and to both electroencephalogram templates, so a
// name changed here has to change in each template that uses it.
void poeFicha(R::ReportData& d, const Ficha& f)
{
    d.setVariable(QStringLiteral("Nome"), f.nome);
    d.setVariable(QStringLiteral("Idade"), f.idade);
    d.setVariable(QStringLiteral("Sexo"), f.sexo);
    d.setVariable(QStringLiteral("RG_NR"), f.rg);
    d.setVariable(QStringLiteral("RG_ORGAO"), f.rgOrgao);
    d.setVariable(QStringLiteral("CPF"), f.cpf);
    d.setVariable(QStringLiteral("CTPS"), f.ctps);
    // Telefone already carries the company's number from poeTimbre, so the patient's needs a name
    // of its own; protocolo uses Fone for the same reason.
    d.setVariable(QStringLiteral("Telefone_Paciente"), f.telefone);
    d.setVariable(QStringLiteral("Empresa"), f.empresa);
    d.setVariable(QStringLiteral("Medico"), f.medico);
    d.setVariable(QStringLiteral("Funcao"), f.funcao);
    d.setVariable(QStringLiteral("DataNascimento"),
        f.nascimento.isValid() ? f.nascimento.toString(QStringLiteral("dd/MM/yyyy")) : QString());
}

} // namespace

void poeTimbre(R::ReportData& d, const Timbre& t)
{
    d.setVariable(QStringLiteral("Nome_Empresa"), t.nome);
    d.setVariable(QStringLiteral("Endereco"), t.endereco);
    d.setVariable(QStringLiteral("CEP_Cidade_Estado"), t.cepCidadeEstado);
    d.setVariable(QStringLiteral("Telefone"), t.telefone);
    const QImage logo = t.logo;
    // The image is captured by value, so the callback does not depend on the Timbre still existing
    // when it is called. Assigning beforeObject replaces a callback set earlier on the same
    // ReportData; a print that needs its own must keep this logo handling in it.
    d.beforeObject = [logo](R::ObjectEvent& e) {
        if (e.object.name == u"Logotipo1" || e.object.name == u"Logotipo2")
            e.object.picture = logo;
    };
}

Timbre timbre(zk::data::Connection& c, int idEmpresa, int idUsuario)
{
    Timbre t;
    const auto r = Sql::rows(c,
        QStringLiteral("SELECT RAZAO_SOCIAL, ENDERECO, BAIRRO, CIDADE, CEP, ESTADO, TELEFONE FROM CLINICA WHERE "
                       "ID_EMPRESA = :E"),
        { { QStringLiteral("E"), idEmpresa } });
    if (!r.empty()) {
        const QSqlRecord& l = r.front();
        t.nome = texto(l.value(0));
        t.endereco = Geral::JuntaNaoVazios({ texto(l.value(1)), texto(l.value(2)) }, QStringLiteral("-"));
        // CIDADE holds a numeric code. The state is read first because both the city name lookup
        // and the joined line need it.
        const QString estado = texto(l.value(5));
        t.cepCidadeEstado = RelatoriosFaturamento::cepCidadeEstado(
            Geral::RetornaNomeCidade(c, l.value(3).toInt(), estado).trimmed(), texto(l.value(4)), estado);
        t.telefone = texto(l.value(6));
    }
    const ParametrosUsuario p = ParametrosUsuario::daEmpresa(c, idEmpresa, idUsuario);
    // The logo does not depend on the CLINICA row having been found. Unless the parameter is
    // exactly 1, t.logo stays a null image.
    if (p.MOSTRAR_LOGOTIPO_OUTROS_REL() == 1)
        t.logo = R::imageFromJpeg(p.LOGOTIPO_EMPRESA());
    return t;
}

// An agreement that is not found gives four empty strings, so protocolo can print them without a
// check.
EnderecoConvenio enderecoConvenio(zk::data::Connection& c, int idConvenio)
{
    EnderecoConvenio e;
    const auto r = Sql::rows(c,
        QStringLiteral("SELECT RAZAO_SOCIAL, CNPJ_CPF, ENDERECO, BAIRRO, CIDADE, CEP, ESTADO FROM CONVENIOS WHERE "
                       "ID_CONVENIO = :C"),
        { { QStringLiteral("C"), idConvenio } });
    if (r.empty())
        return e;
    const QSqlRecord& l = r.front();
    e.razaoSocial = texto(l.value(0));
    // No number prints none rather than the mask's separators.
    const QString cnpj = Geral::NormalizaCNPJ(texto(l.value(1)));
    e.cnpj = cnpj.isEmpty() ? QString() : RelatoriosFaturamento::formataCnpj(cnpj);
    e.enderecoBairro = Geral::JuntaNaoVazios({ texto(l.value(2)), texto(l.value(3)) }, QStringLiteral("-"));
    const QString estado = texto(l.value(6));
    e.cepCidadeEstado = RelatoriosFaturamento::cepCidadeEstado(
        Geral::RetornaNomeCidade(c, l.value(4).toInt(), estado).trimmed(), texto(l.value(5)), estado);
    return e;
}

R::PreparedReport protocolo(zk::data::Connection& c, const Atendimentos::Atendimento& a, const Timbre& t,
    const QString& atendente, const QDate& hoje)
{
    // The attendance is const, so a copy is sorted. The stable sort keeps exams with equal
    // descriptions in the attendance's order, and numbering happens after it, so ITEM follows the
    // printed order.
    QList<Atendimentos::Exame> exames = a.exames;
    std::stable_sort(exames.begin(), exames.end(), [](const Atendimentos::Exame& x, const Atendimentos::Exame& y) {
        return Geral::MenorTexto(x.descricao, y.descricao);
    });
    // appendRow passes its values by position, so the list in the loop must keep this column
    // order.
    const QStringList campos { QStringLiteral("CODIGO"), QStringLiteral("PROCEDIMENTO"), QStringLiteral("VALOR"),
        QStringLiteral("ITEM"), QStringLiteral("MEDICO") };
    auto tabela = std::make_shared<R::MemoryTable>(campos);
    Moeda total;
    int item = 0;
    for (const Atendimentos::Exame& e : exames) {
        // An exam without a price counts as zero. The total adds the same Moeda the row prints,
        // not the raw double, so it follows the printed prices: 50 and 30.5 give 80.5.
        const Moeda v = Moeda::fromDouble(e.valor.value_or(0));
        total = total + v;
        tabela->appendRow(
            { e.codigo, e.descricao, v.toTexto(), ++item, Geral::RetornaNomeMedico(c, e.idMedico).trimmed() });
    }
    carregaModelosConvenios();
    R::ReportData d;
    d.addDataSet(QStringLiteral("frdsExames"), tabela);
    poeTimbre(d, t);
    const EnderecoConvenio conv = enderecoConvenio(c, a.idConvenio);
    d.setVariable(QStringLiteral("Convenio"), conv.razaoSocial);
    d.setVariable(QStringLiteral("CNPJ"), conv.cnpj);
    d.setVariable(QStringLiteral("NrGuia"), a.nrGuia.toString().trimmed());
    d.setVariable(QStringLiteral("Cliente_Endereco_Bairro"), conv.enderecoBairro);
    d.setVariable(QStringLiteral("Cliente_CEP_Cidade_Estado"), conv.cepCidadeEstado);
    const auto p = Sql::rows(c,
        QStringLiteral("SELECT NOME_PACIENTE, DATA_NASCIMENTO, SEXO, TELEFONE FROM CONVENIOS_PACIENTE WHERE "
                       "ID_PACIENTE = :P"),
        { { QStringLiteral("P"), a.idPaciente } });
    // Without a patient row, an empty QSqlRecord takes its place. Its value() returns an invalid
    // QVariant for every index, so the reads below need no test of their own.
    const QSqlRecord pac = p.empty() ? QSqlRecord() : p.front();
    const QDate nascimento = dataDe(pac.value(1));
    d.setVariable(QStringLiteral("Paciente"), texto(pac.value(0)));
    d.setVariable(QStringLiteral("Realizacao"), a.data.toString(QStringLiteral("dd/MM/yy")) + u' ' + a.hora);
    d.setVariable(QStringLiteral("Nascimento"),
        nascimento.isValid() ? nascimento.toString(QStringLiteral("dd/MM/yyyy")) : QString());
    d.setVariable(QStringLiteral("Idade"), Pacientes::idade(nascimento, hoje));
    d.setVariable(
        QStringLiteral("Sexo"), texto(pac.value(2)) == u"M" ? QStringLiteral("MASCULINO") : QStringLiteral("FEMININO"));
    d.setVariable(QStringLiteral("Fone"), texto(pac.value(3)));
    d.setVariable(QStringLiteral("Atendente"), atendente);
    d.setVariable(QStringLiteral("QtdExames"), QString::number(exames.size()));
    d.setVariable(QStringLiteral("VlrTotal"), total.toTexto());
    return R::build(R::Template::load(QStringLiteral("ProtocoloAtendimento")), d);
}

R::PreparedReport fichaAudiometrica(zk::data::Connection& c, int idPaciente, const Timbre& t, const QDateTime& agora)
{
    carregaModelosConvenios();
    R::ReportData d;
    poeTimbre(d, t);
    // The date of agora is the day the age is counted to, and its full value becomes the printed
    // Data.
    poeFicha(d, ficha(c, idPaciente, agora.date()));
    d.setVariable(QStringLiteral("Data"), agora.toString(QStringLiteral("dd/MM/yyyy hh:mm")));
    return R::build(R::Template::load(QStringLiteral("FichaAudiometrica")), d);
}

R::PreparedReport fichaEletroencefalograma(
    zk::data::Connection& c, int idPaciente, const Timbre& t, const QDate& emissao, const QDateTime& agora)
{
    carregaModelosConvenios();
    R::ReportData d;
    poeTimbre(d, t);
    poeFicha(d, ficha(c, idPaciente, agora.date()));
    d.setVariable(QStringLiteral("DataExame"), agora.date().toString(QStringLiteral("dd/MM/yyyy")));
    d.setVariable(
        QStringLiteral("DataEmissao"), emissao.isValid() ? emissao.toString(QStringLiteral("dd/MM/yyyy")) : QString());
    // Read at each print, so a changed parameter takes effect on the next one. Any value above
    // zero selects the second template; both receive the same variables.
    const bool modelo2 = ParametrosGerais::le(c).TIPO2_ELETROENCEFALOGRAMA() > 0;
    return R::build(R::Template::load(modelo2 ? QStringLiteral("FichaEletroencefalograma2")
                                              : QStringLiteral("FichaEletroencefalograma1")),
        d);
}

} // namespace ImpressaoConvenios
