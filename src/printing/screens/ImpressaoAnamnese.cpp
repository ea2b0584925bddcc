#include "printing/screens/ImpressaoAnamnese.h"

#include "core/GeralDatas.h"
#include "platform/report/DataSource.h"
#include "printing/screens/FormulariosTelas.h"

namespace ImpressaoAnamnese {

namespace F = FormulariosAvulsos;

zk::report::ReportData dados(const F::Clinica& clinica, const QVector<Anamnese::Impressao>& impressoes)
{
    zk::report::ReportData d;
    auto secoes = std::make_shared<zk::report::MemoryTable>(QStringList { QStringLiteral("Campo0"),
        QStringLiteral("Campo1"), QStringLiteral("Campo2"), QStringLiteral("IdFicha"), QStringLiteral("IdCliente"),
        QStringLiteral("IdEmpregado"), QStringLiteral("Nome"), QStringLiteral("NomeFuncao"),
        QStringLiteral("NomeSetor"), QStringLiteral("NomeCli"), QStringLiteral("DataNascimento"),
        QStringLiteral("Idade"), QStringLiteral("Documento"), QStringLiteral("Natural"), QStringLiteral("Telefone"),
        QStringLiteral("Sexo"), QStringLiteral("EstadoCivil"), QStringLiteral("Mae"), QStringLiteral("Escolaridade"),
        QStringLiteral("DataExame"), QStringLiteral("Peso"), QStringLiteral("Altura"), QStringLiteral("PA"),
        QStringLiteral("FC"), QStringLiteral("IMC"), QStringLiteral("MedicoExaminador") });
    auto exames = std::make_shared<zk::report::MemoryTable>(QStringList {
        QStringLiteral("IdFicha"), QStringLiteral("Descricao"), QStringLiteral("Data"), QStringLiteral("Resultado") });
    for (const Anamnese::Impressao& p : impressoes) {
        const Anamnese::Identificacao& i = p.identificacao;
        const QVariant idade = i.dataNascimento.isValid() && i.dataExame.isValid()
            ? QVariant(Geral::CalculaIdadeAnos(i.dataExame, i.dataNascimento))
            : QVariant();
        const QString pa
            = i.paX.isNull() && i.paY.isNull() ? QString() : i.paX.toString() + QLatin1Char('x') + i.paY.toString();
        for (const Anamnese::Secao& s : p.secoes)
            secoes->appendRow({ s.ordem, s.titulo, s.texto, p.idFicha, p.idCliente, p.idEmpregado, i.nome, i.nomeFuncao,
                i.nomeSetor, i.nomeCli, i.dataNascimento.isValid() ? QVariant(i.dataNascimento) : QVariant(), idade,
                i.documento, i.natural, i.telefone, i.sexo, i.estadoCivil, i.mae, QString(),
                i.dataExame.isValid() ? QVariant(i.dataExame) : QVariant(), i.peso, i.altura, pa, i.fc, i.imc,
                i.medicoExaminador });
        for (const Anamnese::LinhaExame& x : p.exames)
            exames->appendRow(
                { p.idFicha, x.descricao, x.data.isValid() ? QVariant(x.data) : QVariant(), x.resultado });
    }
    d.addDataSet(QStringLiteral("mdAnamnese"), secoes);
    d.addDataSet(QStringLiteral("qExames"), exames);
    FormulariosTelas::defineVariaveis(d, F::variaveisFichaBranco(clinica, F::ModeloFicha::Padrao));
    FormulariosTelas::defineImagens(d, F::imagens(clinica, F::Formulario::FichaPadrao));
    return d;
}

bool imprime(const F::Clinica& clinica, const QVector<Anamnese::Impressao>& impressoes)
{
    zk::report::ReportData d = dados(clinica, impressoes);
    return FormulariosTelas::mostra(kModelo, d, kTitulo);
}

} // namespace ImpressaoAnamnese
