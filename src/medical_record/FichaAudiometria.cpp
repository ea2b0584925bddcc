/*
 * Produces the printable blank audiogram sheet. copias checks the typed count, cabecalho and
 * logotipo read the clinic's data, and relatorio combines these values with the image drawn by
 * folha. Building the pages therefore needs no connection. The images reach the template through
 * its object names, which must match those tested in relatorio.
 */
#include "medical_record/FichaAudiometria.h"

#include "core/GeralLookups.h"
#include "core/TabelaParametros.h"
#include "medical_record/DesenhoAudiograma.h"
#include "platform/data/Sql.h"
#include "platform/report/DataSource.h"
#include "platform/report/Engine.h"
#include "platform/report/Geral2Imagens.h"
#include "platform/report/Template.h"

#include <QLocale>
#include <QPainter>
#include <QSqlRecord>

#include <cmath>

namespace Sql = zk::data::Sql;

// Stands outside the namespace because Q_INIT_RESOURCE cannot be used inside one.
static void carregaModelosAudiometria()
{
    Q_INIT_RESOURCE(audiometria);
}

namespace FichaAudiometria {

// A comma counts as the decimal point and the fraction is cut: "2,7" gives 2, "0,9" gives none,
// and "1.234,5" fails because it ends up with two points.
std::optional<int> copias(const QString& texto)
{
    QString t = texto.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double n = t.toDouble(&ok);
    if (!ok || !std::isfinite(n) || n < 1.0 || n > 10000.0)
        return std::nullopt;
    return static_cast<int>(std::trunc(n));
}

QVariantMap cabecalho(zk::data::Connection& c, int idEmpresa, const QString& razaoSocialEmpresa)
{
    QVariantMap v;
    v.insert(QStringLiteral("Nome_Empresa"), razaoSocialEmpresa);
    const auto r = Sql::rows(c,
        QStringLiteral("SELECT ENDERECO, BAIRRO, CEP, CIDADE, ESTADO, TELEFONE FROM CLINICA WHERE ID_EMPRESA = :ID"),
        { { QStringLiteral("ID"), idEmpresa } });
    // Without a CLINICA row each column reads as blank, so the header still comes out with its
    // separators and the "FONE: " label.
    const QSqlRecord l = r.empty() ? QSqlRecord() : r.front();
    const auto txt = [&](const char* col) { return l.value(QLatin1String(col)).toString().trimmed(); };
    v.insert(QStringLiteral("Endereco"), txt("ENDERECO") + QStringLiteral("-") + txt("BAIRRO"));
    const QString cep = txt("CEP");
    const QString estado = txt("ESTADO");
    const QString cidade
        = r.empty() ? QString() : Geral::RetornaNomeCidade(c, l.value(QStringLiteral("CIDADE")).toInt(), estado);
    // The postal code is cut by position as eight plain digits: "12345678" becomes "12345-678".
    v.insert(QStringLiteral("CEP_Cidade_Estado"),
        cep.mid(0, 5) + QStringLiteral("-") + cep.mid(5, 3) + QStringLiteral("-") + cidade + QStringLiteral("-")
            + estado);
    v.insert(QStringLiteral("Telefone"), QStringLiteral("FONE: ") + txt("TELEFONE"));
    return v;
}

QByteArray logotipo(zk::data::Connection& c, int idEmpresa, int idUsuario)
{
    const ParametrosUsuario p = ParametrosUsuario::daEmpresa(c, idEmpresa, idUsuario);
    return p.MOSTRAR_LOGOTIPO_FICHA_MEDICA() == 1 ? p.LOGOTIPO_EMPRESA() : QByteArray();
}

QImage folha()
{
    // Two charts 790 wide with a gap of 20 fill the 1600: 0 to 790 for the right ear, 810 to 1600
    // for the left.
    QImage img(1600, 560, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    Audiograma::desenha(p, QRectF(0, 0, 790, 560), {}, Audiometria::Orelha::Direita);
    Audiograma::desenha(p, QRectF(810, 0, 790, 560), {}, Audiometria::Orelha::Esquerda);
    return img;
}

zk::report::PreparedReport relatorio(int copias, const QVariantMap& cabecalho, const QByteArray& logotipo)
{
    // The static initialiser registers the resource once per process, ahead of the template load
    // below.
    static const bool carregados = (carregaModelosAudiometria(), true);
    (void)carregados;
    const zk::report::Template t = zk::report::Template::load(QStringLiteral("frFichaAudiometria"));
    // One row per copy; the sheet is drawn once and shared by every page.
    auto copiasTabela = std::make_shared<zk::report::MemoryTable>(QStringList { QStringLiteral("Recno") });
    for (int i = 1; i <= copias; ++i)
        copiasTabela->appendRow({ i });
    zk::report::ReportData d;
    d.addDataSet(QStringLiteral("mdRelatorio"), copiasTabela);
    for (auto it = cabecalho.cbegin(); it != cabecalho.cend(); ++it)
        d.setVariable(it.key(), it.value());
    const QImage folha = FichaAudiometria::folha();
    const QImage logo = logotipo.isEmpty() ? QImage() : Geral2::ShowJPG(logotipo);
    // The images are captured by value, which is cheap because QImage shares its pixels. An empty
    // logo leaves a null picture.
    d.beforeObject = [folha, logo](zk::report::ObjectEvent& ev) {
        if (ev.object.name == QLatin1String("fotoAudio"))
            ev.object.picture = folha;
        else if (ev.object.name == QLatin1String("Logotipo1"))
            ev.object.picture = logo;
    };
    return zk::report::build(t, d);
}

} // namespace FichaAudiometria
