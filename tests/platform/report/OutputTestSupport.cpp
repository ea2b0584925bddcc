/*
 * Builds one filled sample report in memory and reads PDFs back as text, so that output tests can
 * look for known content. The builder loads a template, feeds it two tables and some variables,
 * and puts a drawn signature in place through a hook; the readers run an external tool and search
 * its output. The expected strings repeat values given to the builder, so both must change
 * together.
 */
#include "OutputTestSupport.h"

#include "ReportTestSupport.h"

#include "platform/report/Engine.h"
#include "platform/report/Geral2Imagens.h"
#include "platform/report/Imagens.h"
#include "platform/report/Template.h"

#include <cmath>

#include <gtest/gtest.h>

using namespace zk::report;

namespace zkreport {

QImage assinatura()
{
    QImage img(200, 60, QImage::Format_RGB32);
    img.fill(Qt::white);
    for (int x = 10; x < 190; ++x)
        img.setPixel(x, 30 + int(10 * std::sin(x / 10.0)), qRgb(0, 0, 0));
    return img;
}

PreparedReport aso(const QString& qr)
{
    const Template t = Template::fromFile(templatePath(QStringLiteral("AsoExemplo")));
    auto ficha = std::make_shared<MemoryTable>(QStringList { "NOME", "FUNCAO", "SETOR", "APTO" });
    ficha->appendRow({ "MARIA DA SILVA", "SOLDADORA", "MANUTENÇÃO", true });
    auto exames = std::make_shared<MemoryTable>(QStringList { "EXAME", "DATA" });
    const char* nomes[] = { "AUDIOMETRIA", "ESPIROMETRIA", "HEMOGRAMA COMPLETO", "GLICEMIA", "RAIO X DE TÓRAX" };
    // The dates run from day 1 to day 5 of the month; the last one, i = 4, gives the 05/02/2026
    // that asoTexts expects.
    for (int i = 0; i < 5; ++i)
        exames->appendRow({ nomes[i], QDate(2026, 2, 1 + i) });
    ReportData d;
    d.addDataSet(QStringLiteral("frdsFicha"), ficha);
    d.addDataSet(QStringLiteral("frdsExames"), exames);
    d.setVariable(QStringLiteral("Nome_Empresa"), QStringLiteral("CLÍNICA VELMORA"));
    d.setVariable(QStringLiteral("Endereco"), QStringLiteral("RUA DAS FLORES, 100"));
    d.setVariable(QStringLiteral("CPF"), QStringLiteral("123.456.789-09"));
    d.setVariable(QStringLiteral("MedicoExaminador"), QStringLiteral("DR. JOÃO PEREIRA"));
    d.setVariable(QStringLiteral("QrTexto"), qr);
    const QByteArray blob = jpegFromImage(assinatura());
    // The lambda keeps its own copy of the JPEG bytes and changes just the object with this name;
    // the others pass untouched.
    d.beforeObject = [blob](ObjectEvent& e) {
        if (e.object.name == QLatin1String("AsoImgAssMedCoord1"))
            e.object.picture = Geral2::ShowJPG(blob);
    };
    return build(t, d);
}

QString pdfText(const QString& path)
{
    bool ok = false;
    const QString text
        = run(QStringLiteral("pdftotext"), { QStringLiteral("-layout"), path, QStringLiteral("-") }, &ok);
    EXPECT_TRUE(ok) << path.toStdString();
    return text;
}

void expectTexts(const QString& text, const QStringList& wanted)
{
    // EXPECT lets the loop go on, so one run reports each missing text.
    for (const QString& w : wanted)
        EXPECT_TRUE(text.contains(w)) << w.toStdString() << "\n--- in ---\n" << text.toStdString();
}

QStringList asoTexts()
{
    return { "CLÍNICA VELMORA", "ASO - ATESTADO DE SAÚDE OCUPACIONAL", "Nome: MARIA DA SILVA", "CPF: 123.456.789-09",
        "Setor: MANUTENÇÃO", "EXAMES COMPLEMENTARES / DATA", "AUDIOMETRIA", "05/02/2026",
        "Médico Examinador: DR. JOÃO PEREIRA" };
}

} // namespace zkreport
